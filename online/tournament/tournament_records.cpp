/*
 * Builds the record that releases a seat with a given sex, and derives a table's rules from its
 * number.
 */
#include "online/tournament/tournament_records.h"

namespace viz::online::tournament {

TWxlClient EmptyClient(char sex) {
    TWxlClient client;
    client.Sex = sex;
    return client;
}

TTableRules RulesOfTable(int table) {
    TTableRules rules;
    rules.NoJokers = table == 4 || table == 5 || table == 9 || table == 10;
    rules.QuickGame = table >= 6 && table <= 10;
    return rules;
}

} // namespace viz::online::tournament
