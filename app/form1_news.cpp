// The main window's news and chat sirens and the online checks: the news
// page and the chat board are asked each time the menu comes up after the
// intro or a game, and on a 10-second timer for the program's life.

#include "app/form1.h"
#include "app/http/request_wait.h"
#include "app/menu/club_panel_view.h"
#include "app/menu/news_words.h"
#include "online/news/http_news_service.h"
#include "online/news/news_file.h"

#include <QDesktopServices>
#include <QUrl>

namespace viz::app {

void TForm1::CreateNewsControls() {
    newsService_ = std::make_unique<online::HttpNewsService>(
        online_->Client(), [this] { return online_->Addresses().News(); });
    newsIndicators_ = std::make_unique<TNewsIndicators>(this, renderer_, resources_);
    newsIndicators_->OnNewsClick = [this] { NewsSirenClick(); };
    newsIndicators_->OnChatClick = [this] { MChatClick(); };

    TOnlineCheckHooks hooks;
    hooks.RequestWaits = [] { return viz::app::http::RequestInProgress(); };
    hooks.MenuShown = [this] { return menuShown_; };
    hooks.InGame = [this] { return state_.InGame; };
    hooks.NewsPending = [this] { return newsState_.NewsPending; };
    hooks.ChatPending = [this] { return chatState_.ChatPending; };
    hooks.CheckNews = [this] { return CheckNews(); };
    hooks.CheckChat = [this] {
        CheckChat();
        return chatState_.ChatPending;
    };
    hooks.UpdateIndicators = [this] { UpdateNewsIndicators(); };
    hooks.PlayNewMessage = [this] { PlaySoundResource("WToMenK", false); };
    hooks.ChatOpenOnNew = [this] { return chatState_.ChatOpenOnNew; };
    hooks.ChatWindowOpen = [this] { return chatOpen_; };
    hooks.OpenChat = [this] { MChatClick(); };
    onlineChecks_ = std::make_unique<TOnlineCheckSchedule>(std::move(hooks));

    onlineCheckTimer_.setInterval(TOnlineCheckSchedule::kTickMilliseconds);
    connect(&onlineCheckTimer_, &QTimer::timeout, this, [this] { onlineChecks_->Tick(); });
    onlineCheckTimer_.start();
}

bool TForm1::CheckNews() {
    return online::RunNewsCheck(newsState_, online::NewsFilePath(programDir_), *newsService_);
}

void TForm1::LayOutNewsIndicators() {
    const layout::TGeometry& g = geometry_;
    TNewsIndicators::TPlaces places;
    if (g.Scale >= kNewsPlateScale) {
        places.Plate = true;
        places.PlateRect = NewsPlatePlace(
            imAc_->geometry(), gifAnimators_[1]->geometry(), imageSvRight_->geometry(),
            ClubPanelPlacement(g).Rows[4].bottom() + 1, g.TableHeight);
    } else {
        const QSize size(layout::ScaleValue(g, kSirenSize.width()),
                         layout::ScaleValue(g, kSirenSize.height()));
        const int gap = layout::ScaleValue(g, 5);
        places.NewsSirenRect =
            SmallSirenPlace(button11_->geometry(), size, true, gap, g.TableHeight);
        places.ChatSirenRect =
            SmallSirenPlace(button11_->geometry(), size, false, gap, g.TableHeight);
    }
    newsIndicators_->SetCursor(handCursor_);
    newsIndicators_->SetHints(NewsSirenHint(language_), ChatSirenHint(language_));
    newsIndicators_->Show(places, newsState_.NewsPending, chatState_.ChatPending,
                          menuClock_.elapsed());
}

void TForm1::UpdateNewsIndicators() {
    if (menuShown_) {
        newsIndicators_->Update(newsState_.NewsPending, chatState_.ChatPending,
                                menuClock_.elapsed());
    }
}

void TForm1::NewsSirenClick() {
    online::MarkNewsSeen(newsState_, online::NewsFilePath(programDir_));
    PlaySoundResource("WOpenFo", false);
    const std::string address = online_->Addresses().News();
    if (environment_.OpenUrl) {
        environment_.OpenUrl(address);
    } else {
        QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
    }
    UpdateNewsIndicators();
}

} // namespace viz::app
