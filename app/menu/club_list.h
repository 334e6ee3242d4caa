#pragma once
// The club list on the menu screen: the header band `Panel4` and the five
// row buttons `Button1`..`Button5`, owner-drawn in the menu design, lit on
// mouse-over and pressed under the mouse like every other button.

#include "app/menu/club_panel_view.h"
#include "table/button/dad_edivo_button.h"
#include "table/controls/image_control.h"

#include <array>
#include <functional>

class QWidget;

namespace viz::app {

class TClubList {
public:
    explicit TClubList(QWidget* parent);

    // Places and fills the header and the rows; an empty row is shown
    // disabled and does nothing.
    void Show(const TClubPanel& panel, const layout::TGeometry& geometry,
              const TClubPanelLook& look);
    void Hide();

    // Row 1..5.
    button::TDadEdivoButton* Row(int row) const;
    table::TImageControl* Header() const { return panel4_; }

    // A click on a row that holds a member.
    std::function<void(int row)> OnRowClick;

private:
    table::TImageControl* panel4_;
    std::array<button::TDadEdivoButton*, 5> rows_{};
};

} // namespace viz::app
