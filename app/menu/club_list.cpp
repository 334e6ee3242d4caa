#include "app/menu/club_list.h"

#include "table/render/pictures.h"

#include <QWidget>

namespace viz::app {

TClubList::TClubList(QWidget* parent) : panel4_(new table::TImageControl(parent)) {
    panel4_->setObjectName(QStringLiteral("Panel4"));
    for (int k = 0; k < 5; ++k) {
        auto* row = new button::TDadEdivoButton(parent);
        row->setObjectName(QStringLiteral("Button%1").arg(k + 1));
        row->setFocusPolicy(Qt::NoFocus);
        row->SetKontur(false);
        row->SetLightFont(true);
        row->SetGrayDis(true);
        row->SetColorMouse(table::ColorRef(0x00FFFF));
        QObject::connect(row, &QAbstractButton::clicked, row, [this, k] {
            if (OnRowClick) {
                OnRowClick(k + 1);
            }
        });
        rows_[static_cast<std::size_t>(k)] = row;
    }
    Hide();
}

void TClubList::Show(const TClubPanel& panel, const layout::TGeometry& geometry,
                     const TClubPanelLook& look) {
    const TClubPanelPlacement placement = ClubPanelPlacement(geometry);
    panel4_->Place(placement.Header);
    DrawClubHeader(*panel4_, panel, geometry, look);
    panel4_->show();

    const QFont font = ClubRowFont(panel, geometry, look);
    const std::array<QString, 5> texts = AlignedClubRows(panel);
    for (int k = 0; k < 5; ++k) {
        const std::size_t index = static_cast<std::size_t>(k);
        button::TDadEdivoButton* row = rows_[index];
        const TClubBarStyle style = ClubRowBar(panel, look, k + 1);
        row->setGeometry(placement.Rows[index]);
        row->setFont(font);
        // A "&" in a name is a letter, not a mnemonic.
        row->setText(QString(texts[index]).replace(QLatin1Char('&'), QStringLiteral("&&")));
        row->SetColorSB(style.Face);
        row->SetKLightSB(style.Highlight);
        row->SetFontColor(style.Text);
        row->SetNata(look.NewButtons);
        row->setEnabled(!panel.RowEmpty[index]);
        row->show();
    }
}

void TClubList::Hide() {
    panel4_->hide();
    for (button::TDadEdivoButton* row : rows_) {
        row->hide();
    }
}

button::TDadEdivoButton* TClubList::Row(int row) const {
    return row >= 1 && row <= 5 ? rows_[static_cast<std::size_t>(row - 1)] : nullptr;
}

} // namespace viz::app
