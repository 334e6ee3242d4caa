// The main window's side of the resource packs: the messages for missing or
// damaged packs, the click effect and the background of the menu's and the
// table's designs.

#include "app/form1.h"
#include "table/attention.h"

namespace viz::app {
namespace {

constexpr int kRowIncorrectFile = 92; // "The incorrect file"
constexpr int kRowCantFindFile = 93;  // "Can`t find the file"

} // namespace

table::TResourceEvents TForm1::PackEvents() {
    using Kind = table::TMissingPackNotices::Kind;
    return {[this](const std::string& pack) { packNotices_.Report(Kind::MissingFile, pack); },
            // A pack that opens but lacks a picture is a damaged file; the
            // loader has fallen back to the built-in set already.
            [this](const std::string& pack, const std::string&) {
                packNotices_.Report(Kind::DamagedFile, pack);
            }};
}

void TForm1::ShowPackNotice(table::TMissingPackNotices::Kind kind, const std::string& packFile) {
    const int row = kind == table::TMissingPackNotices::Kind::MissingFile ? kRowCantFindFile
                                                                          : kRowIncorrectFile;
    const QString line = table::MissingFileMessage(Word(row), QString::fromStdString(packFile));
    if (environment_.Attention) {
        environment_.Attention(line);
        return;
    }
    table::ShowAttention(line, QString(), QString(), this);
}

void TForm1::ShowTouchEffect() {
    touchEffect_->PlayAtCursor();
}

void TForm1::SaluteButton() {
    if (settings_.SaluteButtons) {
        ShowTouchEffect();
    }
}

void TForm1::SaluteCard() {
    if (settings_.SaluteCards) {
        ShowTouchEffect();
    }
}

void TForm1::DealStarting() {
    // Ten-back styles show another back every deal; the others the back of
    // the weekday (or always the same one).
    assets_.PickBackOfTheDay();
}

void TForm1::LoadBackgroundFor(int design) {
    if (design == backgroundDesign_) {
        return;
    }
    assets_.LoadTableBackground(design == 1);
    // A missing purple picture falls back to the customizable design.
    backgroundDesign_ =
        design == 1 && settings_.MenuDesign != 1 && settings_.TableDesign != 1 ? 0 : design;
    renderer_.SetBackground(assets_.stores().TableBackground);
    update();
}

} // namespace viz::app
