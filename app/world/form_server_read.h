#pragma once
// TFormServerRead, "World Top Ten": seven category buttons, the title and
// the list of the chosen category (a World Top Ten board with the rows
// around the player, another service's Top 10, or a club file's top ten),
// the passport button and the refresh picture.

#include "app/windows/dialog_art.h"
#include "app/world/world_context.h"

#include <QImage>
#include <array>
#include <memory>
#include <optional>
#include <string>

class QAbstractButton;
class QLabel;
class QTimer;

namespace viz::world {

class TFormServerRead : public windows::TArtDialog {
public:
    // Opens on `category` (1..7; anything else opens on 3).
    TFormServerRead(TWorldContext& context, int category, QWidget* parent = nullptr);
    ~TFormServerRead() override;

    // The event handlers, public for the tests.
    void CategoryClick(int category);
    void ButtonPassportClick();
    void ImageRefreshClick();
    void Timer1Timer();

    // Reads the list of the current category and redraws.
    void Reload();

    int Category() const { return category_; }
    // The list shown; nullopt: "No Connect" in its place.
    const std::optional<online::world::TWorldList>& List() const { return list_; }
    // The picture shown on a category's button ("GifA" .. or "GClubA" ..);
    // empty when none could be loaded.
    const std::string& CategoryPicture(int category) const;
    QLabel* CategoryButton(int category) const;
    QAbstractButton* ButtonPassport() const { return buttonPassport_; }
    QAbstractButton* ButtonClose() const { return buttonClose_; }
    QLabel* ImageRefresh() const { return imageRefresh_; }
    QTimer* Timer1() const { return timer1_; }

    void done(int result) override;

protected:
    void PaintContent(QPainter& p) override;
    int HeaderBandHeight() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TCategoryButton;

    std::optional<online::world::TWorldList> ReadList() const;
    std::optional<online::world::TWorldPlayer> OwnPlayer() const;
    void PaintList(QPainter& p, const QRect& area);
    QString ScoreHead() const;

    TWorldContext& world_;
    int category_ = 3;
    std::optional<online::world::TWorldList> list_;
    std::array<std::unique_ptr<TCategoryButton>, online::world::kWorldCategoryCount> buttons_;
    QImage refreshUp_;
    QImage refreshDown_;
    QAbstractButton* buttonPassport_ = nullptr;
    QAbstractButton* buttonClose_ = nullptr;
    QLabel* imageRefresh_ = nullptr;
    QTimer* timer1_ = nullptr;
};

} // namespace viz::world
