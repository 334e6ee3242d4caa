#pragma once
// The word-table rows of the account's messages. The account logic returns
// these rows; the windows show Word(row).

namespace viz::online::account {

inline constexpr int kRowCouldNotConnect = 188; // "Could not connect to server!"
inline constexpr int kRowRepeat = 189;          // "Repeat?"
inline constexpr int kRowClubMembers = 209;     // "Club members: "
inline constexpr int kRowAccountCreated = 210;  // "Your account has been successfully created!"
inline constexpr int kRowNickTaken = 211;    // "The club already has a player with the same Nick!"
inline constexpr int kRowCreateFailed = 212; // "Could not create account!"
inline constexpr int kRowLoginFailed = 213;  // "Login failed!"
inline constexpr int kRowNotSignedIn = 193;  // "You are not logged in to your account!"
inline constexpr int kRowDide = 230;         // "Dide"
inline constexpr int kRowTransferQuestion =
    240;                                      // "Do you really want to transfer to a club member"
inline constexpr int kRowTransferDone = 241;  // "Transfer is successful!"
inline constexpr int kRowNotEnoughDide = 242; // "You do not have enough Dide to transfer!"
inline constexpr int kRowEmptyTransfer = 243; // "I can not make an empty transfer!"
inline constexpr int kRowNoSuchMember = 244;  // "There is no club member with that nick!"
inline constexpr int kRowUploadFailed = 273;  // "Failed to upload photo to server!"

// "No Connect!" has no row of its own: like "No Connect" elsewhere it is
// shown as this fixed text.
inline constexpr int kRowNoConnect = -1;
inline constexpr const char* kNoConnectText = "No Connect!";

} // namespace viz::online::account
