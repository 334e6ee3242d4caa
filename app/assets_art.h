#pragma once
// The table's image stores seen as the picture source and card primitives of
// the table drawing.

#include "table/render/pictures.h"
#include "table/table_assets.h"

namespace viz::app {

class TAssetsArt final : public table::TPictureSource, public table::TCardArt {
public:
    explicit TAssetsArt(table::TTableAssets& assets) : assets_(assets) {}

    QImage Png(std::string_view name) const override {
        return assets_.BuiltinPng(std::string(name)).Image;
    }
    void DrawCard(int x, int y, std::string_view code, QImage& target) override {
        assets_.DrawCard(x, y, code, target);
    }
    void DrawCardBack(int x, int y, QImage& target) override { assets_.DrawCardBack(x, y, target); }

private:
    table::TTableAssets& assets_;
};

} // namespace viz::app
