/*
 * Every call that needs a password goes through Find, which returns null for a wrong password and
 * for every nick while Down is set, so the fake cannot tell a lost connection from bad
 * credentials. ReadGameAccount and SaveGameAccount each take one entry from the front of ReadFails
 * or Saves on every call, even when the account is not found, so a test scripts the nth attempt by
 * its position in the queue. The hooks in the tests append to the same Log vector, so retries,
 * sounds and pauses can be compared as one ordered list.
 */
#pragma once
// An account service in memory for the account logic's tests: one game
// account per nick, scripted failures of reads and saves, and a log of the
// requests and the hooks in the order they ran.

#include "online/account/account_service.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace viz::online::account::test {

// Ok writes the record and returns true; Fail writes nothing and returns false; LostReply writes
// the record and appends it to Saved but still returns false.
enum class Save { Ok, Fail, LostReply };

class FakeAccountService : public AccountService {
public:
    struct TAccount {
        TDizIziv Profile;
        TWxlGame Game;
        // A balance that only TransferDide changes, so a new account holds zero.
        int Dide = 0;
        TInfo14 Card;
    };

    std::map<std::string, TAccount> Accounts;
    // An entry is used up even when the nick or password does not match; with the queue empty
    // every read goes through.
    std::deque<bool> ReadFails;   // front: the next game-account read fails
    std::deque<Save> Saves;       // front: how the next save goes (Ok when empty)
    bool Down = false;            // every request fails
    std::vector<std::string> Log; // "read", "save", and what the hooks add
    std::vector<TWxlGame> Saved;  // every record that reached the account

    // Reuses an existing entry, so Dide, Card and profile fields other than Nick, Pw and City keep
    // their values. The reference stays valid because std::map does not move its elements when
    // others are inserted.
    TAccount& Add(const std::string& nick, const std::string& pw, TWxlGame game = {}) {
        TAccount& a = Accounts[nick];
        a.Profile.Nick = nick;
        a.Profile.Pw = pw;
        a.Profile.City = "Town";
        a.Game = game;
        return a;
    }

    CreateResult CreateAccount(const TDizIziv& p) override {
        // Logged before the Down check, so failed attempts still show in the log.
        Log.push_back("create");
        if (Down) {
            return CreateResult::Failed;
        }
        // Nicks are exact-case map keys, and a taken nick leaves the existing entry untouched.
        if (Accounts.count(p.Nick)) {
            return CreateResult::NickTaken;
        }
        Accounts[p.Nick].Profile = p;
        return CreateResult::Created;
    }
    std::optional<TDizIziv> SignIn(const std::string& nick, const std::string& pw) override {
        Log.push_back("signin");
        const TAccount* a = Find(nick, pw);
        if (!a) {
            return std::nullopt;
        }
        TDizIziv p = a->Profile;
        // Only the returned copy loses Info; the stored profile keeps it.
        p.Info = {};
        return p;
    }
    std::optional<std::vector<TAccountTopRow>> ReadTopTen() override {
        if (Down) {
            return std::nullopt;
        }
        return std::vector<TAccountTopRow>{};
    }
    std::optional<int> ReadRatingPlace(double) override {
        if (Down) {
            return std::nullopt;
        }
        // The rating argument is ignored, so the place is 3 whenever the service is up.
        return 3;
    }
    std::optional<int> ReadMemberCount() override {
        if (Down) {
            return std::nullopt;
        }
        // Counts every entry, including those made by Add.
        return static_cast<int>(Accounts.size());
    }
    std::optional<TWxlGame> ReadGameAccount(const std::string& nick,
                                            const std::string& pw) override {
        Log.push_back("read");
        // The flag is taken before the pop. For example, ReadFails {true, false} fails the first
        // read and serves the stored game on the second.
        const bool fail = !ReadFails.empty() && ReadFails.front();
        if (!ReadFails.empty()) {
            ReadFails.pop_front();
        }
        const TAccount* a = Find(nick, pw);
        if (fail || !a) {
            return std::nullopt;
        }
        TWxlGame g = a->Game;
        // Only the returned copy gets 'N'; the stored record keeps its own PlayNow.
        g.PlayNow = 'N';
        return g;
    }
    bool SaveGameAccount(const std::string& nick, const std::string& pw,
                         const TWxlGame& game) override {
        Log.push_back("save");
        Save how = Save::Ok;
        if (!Saves.empty()) {
            how = Saves.front();
            Saves.pop_front();
        }
        TAccount* a = Find(nick, pw);
        // A LostReply falls through, so the record is stored and logged in Saved before the false
        // return below.
        if (!a || how == Save::Fail) {
            return false;
        }
        a->Game = game;
        Saved.push_back(game);
        return how == Save::Ok;
    }
    std::optional<int> ReadDide(const std::string& nick) override {
        Log.push_back("dide");
        // No password is checked here, and operator[] below cannot insert because count has just
        // confirmed the nick.
        if (Down || !Accounts.count(nick)) {
            return std::nullopt;
        }
        return Accounts[nick].Dide;
    }
    TransferResult TransferDide(const std::string& nick, const std::string& pw,
                                const std::string& to, int amount) override {
        Log.push_back("transfer");
        // The checks run in a fixed order: credentials, then the recipient, then the balance. With
        // 10 held and 5 sent, the sender keeps 5 and the recipient gains 5.
        TAccount* a = Find(nick, pw);
        if (!a) {
            return TransferResult::Failed;
        }
        if (!Accounts.count(to)) {
            return TransferResult::NoSuchMember;
        }
        if (a->Dide < amount) {
            return TransferResult::NotEnoughDide;
        }
        a->Dide -= amount;
        Accounts[to].Dide += amount;
        return TransferResult::Done;
    }
    std::optional<TInfo14> ReadContactCard(const std::string& nick) override {
        if (Down || !Accounts.count(nick)) {
            return std::nullopt;
        }
        return Accounts[nick].Card;
    }
    bool SaveContactCard(const std::string& nick, const std::string& pw,
                         const TInfo14& card) override {
        TAccount* a = Find(nick, pw);
        if (!a) {
            return false;
        }
        a->Card = card;
        return true;
    }
    // Pictures are never available from this fake, so uploads always fail.
    std::optional<std::string> FetchPicture(const std::string&) override { return std::nullopt; }
    bool UploadPicture(const std::string&, const std::string&, const std::string&) override {
        return false;
    }

private:
    TAccount* Find(const std::string& nick, const std::string& pw) {
        if (Down) {
            return nullptr;
        }
        const auto it = Accounts.find(nick);
        // The password must match exactly, with no change of case or blanks.
        return it != Accounts.end() && it->second.Profile.Pw == pw ? &it->second : nullptr;
    }
};

} // namespace viz::online::account::test
