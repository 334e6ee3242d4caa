#pragma once
// The picture of a tournament opponent in a balloon at his speech label:
// "History/<nick>.bmp" beside the program, shown while the mouse is over the
// label.

#include <QImage>
#include <QPointer>
#include <filesystem>
#include <optional>
#include <string>

class QWidget;

namespace viz::windows {

// The cached picture's path, or nothing for a nick that could leave the
// folder (path separators, "..", control characters) or is empty.
std::optional<std::filesystem::path> OpponentPicturePath(const std::filesystem::path& programDir,
                                                         const std::string& nick);

class TOpponentPicture {
public:
    TOpponentPicture() = default;
    ~TOpponentPicture();
    TOpponentPicture(const TOpponentPicture&) = delete;
    TOpponentPicture& operator=(const TOpponentPicture&) = delete;

    // Mouse onto a speech label in a tournament game (`nick` UTF-8): shows
    // the picture when the file exists and decodes; otherwise nothing.
    // Returns whether a balloon is shown.
    bool ShowOpponentPicture(const std::filesystem::path& programDir, const std::string& nick,
                             QWidget* control);
    // Mouse off the label.
    void HideOpponentPicture();
    QWidget* Balloon() const { return balloon_; }

private:
    QPointer<QWidget> balloon_;
};

} // namespace viz::windows
