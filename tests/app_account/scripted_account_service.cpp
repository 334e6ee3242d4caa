/*
 * Implements the scripted account service the window tests run against. Members live in the held
 * map keyed by nick. Each service operation first appends its name to calls, usually followed by a
 * space and a nick, then answers from held. Clearing reachable makes every service operation fail
 * as a lost connection would, while createAnswer and transferAnswer let a test force an outcome.
 * Count tallies calls by name, and created and transfers keep what was sent.
 */
#include "scripted_account_service.h"

#include <algorithm>

namespace viz::account::test {

namespace acc = online::account;

// Creates the member on first use and keeps Profile.Nick equal to its key, so a save for an
// unknown nick adds a consistent member.
ScriptedAccountService::TMember& ScriptedAccountService::Member(const std::string& nick) {
    TMember& member = held[nick];
    member.Profile.Nick = nick;
    return member;
}

int ScriptedAccountService::Count(const std::string& name) const {
    // A name matches a call equal to it, or one starting with it and a space. Count("SignIn")
    // counts "SignIn Ivan_K" but not "SignInX", and Count("ReadContactCard Olga") counts only that
    // nick.
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
        return c == name || c.rfind(name + " ", 0) == 0;
    }));
}

acc::CreateResult ScriptedAccountService::CreateAccount(const TDizIziv& profile) {
    // Recorded before any check, so tests see profiles sent even to an unreachable service.
    calls.push_back("CreateAccount " + profile.Nick);
    created.push_back(profile);
    if (!reachable) {
        return acc::CreateResult::Failed;
    }
    // A held nick gives NickTaken before createAnswer is looked at, and only Created stores the
    // profile.
    if (held.count(profile.Nick) != 0) {
        return acc::CreateResult::NickTaken;
    }
    if (createAnswer == acc::CreateResult::Created) {
        held[profile.Nick].Profile = profile;
    }
    return createAnswer;
}

std::optional<acc::TDizIziv> ScriptedAccountService::SignIn(const std::string& nick,
                                                            const std::string& pw) {
    calls.push_back("SignIn " + nick);
    const auto member = held.find(nick);
    if (!reachable || member == held.end() || member->second.Profile.Pw != pw) {
        return std::nullopt;
    }
    TDizIziv profile = member->second.Profile;
    // Info is cleared in the returned copy, so the signed-in profile carries no card text.
    profile.Info = {};
    return profile;
}

std::optional<std::vector<acc::TAccountTopRow>> ScriptedAccountService::ReadTopTen() {
    calls.push_back("ReadTopTen");
    if (!reachable) {
        return std::nullopt;
    }
    return top;
}

// The argument is ignored; every reachable call gives the same place.
std::optional<int> ScriptedAccountService::ReadRatingPlace(double) {
    calls.push_back("ReadRatingPlace");
    return reachable ? std::optional<int>(place) : std::nullopt;
}

std::optional<int> ScriptedAccountService::ReadMemberCount() {
    calls.push_back("ReadMemberCount");
    return reachable ? std::optional<int>(members) : std::nullopt;
}

std::optional<TWxlGame> ScriptedAccountService::ReadGameAccount(const std::string& nick,
                                                                const std::string& pw) {
    calls.push_back("ReadGameAccount " + nick);
    const auto member = held.find(nick);
    // The game read checks the password like SignIn does, whereas ReadDide and ReadContactCard
    // below check only the nick.
    if (!reachable || member == held.end() || member->second.Profile.Pw != pw) {
        return std::nullopt;
    }
    return member->second.Game;
}

bool ScriptedAccountService::SaveGameAccount(const std::string& nick, const std::string&,
                                             const TWxlGame& game) {
    calls.push_back("SaveGameAccount " + nick);
    if (!reachable) {
        return false;
    }
    // Saves ignore the password and create the member if it is absent.
    Member(nick).Game = game;
    return true;
}

std::optional<int> ScriptedAccountService::ReadDide(const std::string& nick) {
    calls.push_back("ReadDide " + nick);
    const auto member = held.find(nick);
    if (!reachable || member == held.end()) {
        return std::nullopt;
    }
    return member->second.Profile.R04;
}

acc::TransferResult ScriptedAccountService::TransferDide(const std::string& nick,
                                                         const std::string&, const std::string& to,
                                                         int amount) {
    calls.push_back("TransferDide " + nick);
    // Recorded before any check, so a failed transfer is listed too.
    transfers.push_back({nick, to, amount});
    if (!reachable) {
        return acc::TransferResult::Failed;
    }
    // A scripted answer overrides the real checks and moves nothing.
    if (transferAnswer) {
        return *transferAnswer;
    }
    if (held.count(to) == 0) {
        return acc::TransferResult::NoSuchMember;
    }
    TDizIziv& from = Member(nick).Profile;
    if (from.R04 < amount) {
        return acc::TransferResult::NotEnoughDide;
    }
    // Only after both checks does the amount leave the sender and reach the recipient.
    from.R04 -= amount;
    Member(to).Profile.R04 += amount;
    return acc::TransferResult::Done;
}

std::optional<acc::TInfo14> ScriptedAccountService::ReadContactCard(const std::string& nick) {
    calls.push_back("ReadContactCard " + nick);
    const auto member = held.find(nick);
    if (!reachable || member == held.end()) {
        return std::nullopt;
    }
    return member->second.Card;
}

bool ScriptedAccountService::SaveContactCard(const std::string& nick, const std::string&,
                                             const TInfo14& card) {
    calls.push_back("SaveContactCard " + nick);
    if (!reachable) {
        return false;
    }
    Member(nick).Card = card;
    return true;
}

std::optional<std::string> ScriptedAccountService::FetchPicture(const std::string& nick) {
    calls.push_back("FetchPicture " + nick);
    const auto member = held.find(nick);
    // An empty picture counts as none, the same answer as a failed fetch.
    if (!reachable || member == held.end() || member->second.Picture.empty()) {
        return std::nullopt;
    }
    return member->second.Picture;
}

bool ScriptedAccountService::UploadPicture(const std::string& nick, const std::string&,
                                           const std::string& jpeg) {
    calls.push_back("UploadPicture " + nick);
    if (!reachable) {
        return false;
    }
    Member(nick).Picture = jpeg;
    return true;
}

} // namespace viz::account::test
