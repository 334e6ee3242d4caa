/*
 * FakeTableService stands in for the tournament table service. It keeps tables, server info,
 * standing, top ten and place in public fields that the tests set, records every read and seat
 * request, and answers each read with nothing while `online` is false. A seat request takes its
 * result from the front of `seatResults`, Done when that list is empty, and changes a seat only
 * when the result is Done and the service is online. TourFixture::Context wires the fixture's
 * state, service and counters into a TTourContext whose hooks record connects, disconnects and
 * World Top Ten openings. WriteArtPack writes the lobby's three images as named pack resources.
 */
#include "tour_fixture.h"

#include "table/pe/pack_writer.h"

#include <QImage>

namespace viz::tour::test {

using online::tournament::EmptyClient;
using online::tournament::SeatAction;
using online::tournament::SeatResult;
using online::tournament::TWxlClient;

FakeTableService::FakeTableService() {
    for (int t = 0; t < online::tournament::kTableCount; ++t) {
        // Every table shares one address, and the ports count up from 25701: index 0 gets 25701
        // and index 1 gets 25702.
        tables[static_cast<std::size_t>(t)].IP = "192.0.2.10";
        tables[static_cast<std::size_t>(t)].Port = 25701 + t;
    }
    info.State = 'Y';
    info.Text = "Welcome_to_the_tournament!";
}

std::optional<online::tournament::TTables> FakeTableService::ReadTables() {
    // The count rises before the failure check, so failed reads count too.
    ++tableReads;
    // tablesFail fails only this read, while the other reads still answer.
    if (!online || tablesFail) {
        return std::nullopt;
    }
    return tables;
}

std::optional<online::tournament::TServerInfo> FakeTableService::ReadServerInfo() {
    if (!online) {
        return std::nullopt;
    }
    return info;
}

SeatResult FakeTableService::SetSeat(int table, int seat, SeatAction action,
                                     const TWxlClient& client) {
    // The call is recorded before its result is picked, so failed requests appear as well.
    seatCalls.push_back({table, seat, action, client});
    SeatResult result = SeatResult::Done;
    if (!seatResults.empty()) {
        result = seatResults.front();
        // Results are used first in, first out, one per request.
        seatResults.erase(seatResults.begin());
    }
    if (result == SeatResult::Done && online) {
        // Take puts the sending client on the seat; any other action leaves EmptyClient('X')
        // there.
        At(table, seat) = action == SeatAction::Take ? client : EmptyClient('X');
    }
    return result;
}

std::optional<TWxlClient> FakeTableService::ReadClient(int table, int seat) {
    clientReads.emplace_back(table, seat);
    if (!online) {
        return std::nullopt;
    }
    return At(table, seat);
}

std::optional<online::tournament::TStanding> FakeTableService::ReadStanding(const std::string&) {
    return online ? standing : std::nullopt;
}

std::optional<online::TBoardRows>
FakeTableService::ReadTopTen(online::tournament::LeaderBoard board) {
    topTenReads.push_back(board);
    // topTen and place are optional themselves, so a test can also get nothing while online.
    return online ? topTen : std::nullopt;
}

std::optional<int> FakeTableService::ReadPlace(online::tournament::LeaderBoard board, int value) {
    placeReads.emplace_back(board, value);
    return online ? place : std::nullopt;
}

void FakeTableService::Sit(int table, int seat, const std::string& nick, int score,
                           const std::string& ip) {
    TWxlClient& client = At(table, seat);
    client.Nick = nick;
    client.Score = score;
    client.City = "Riga";
    client.Country = "Latvia";
    client.IP = ip;
}

TWxlClient& FakeTableService::At(int table, int seat) {
    // Table and seat are counted from 1: table 1 seat 1 is index 0,0, and 0 or a number past the
    // end makes at() throw std::out_of_range.
    return tables.at(static_cast<std::size_t>(table - 1))
        .Seats.at(static_cast<std::size_t>(seat - 1));
}

TTourContext TourFixture::Context() {
    // The address hook reads publicAddress_ each time it is called, so a test may change the
    // address after building the context.
    return TTourContext{*window_,
                        state_,
                        service_,
                        TTourAccount{"Ivan", "Russia", "Moscow", 'M'},
                        noGameNotice_,
                        [this] { return publicAddress_; },
                        [this](int table, int seat) { connects_.emplace_back(table, seat); },
                        [this] { ++disconnects_; },
                        DrawFlagHook(),
                        [this] { ++worldTopTens_; },
                        MessageHook(),
                        AttentionHook()};
}

void TourFixture::WriteArtPack() {
    using viz::test::EncodeImage;
    const QImage background = viz::test::PurpleBackground(QSize(940, 550));
    const QImage icon = viz::test::RoundIcon48(QColor(250, 200, 60), QColor(255, 240, 160));
    const QImage title = viz::test::TitlePicture("WORLD ONLINE TOURNAMENT", QSize(520, 50), 30);
    std::vector<pe::PackResource> list;
    list.push_back(
        {pe::JpegType(), pe::ResourceId::Named("GFormTour"), EncodeImage(background, "JPG")});
    list.push_back(
        {pe::RcDataType(), pe::ResourceId::Named("GFormTourEng"), EncodeImage(title, "PNG")});
    list.push_back(
        {pe::RcDataType(), pe::ResourceId::Named("GIcon48Tour"), EncodeImage(icon, "PNG")});
    // The list holds one JPEG background of 940 by 550 and two PNG pictures, each under its own
    // resource name.
    WritePack(std::move(list));
}

} // namespace viz::tour::test
