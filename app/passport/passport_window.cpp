#include "app/passport/passport_window.h"

#include "app/passport/country_flag.h"
#include "i18n/language.h"
#include "online/profile/country_table.h"
#include "online/profile/passport.h"
#include "table/sound.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <array>

namespace viz::passport {
namespace {

namespace profile = online::profile;

inline constexpr int kRowClose = 159;
inline constexpr int kRowNick = 164;
inline constexpr int kRowCountry = 165;
inline constexpr int kRowCity = 166;
inline constexpr int kRowSex = 167;
inline constexpr int kRowEurope = 168; // then Asia .. Africa in continent order
inline constexpr int kRowMale = 174;
inline constexpr int kRowFemale = 175;

inline constexpr int kClientWidth = 400;
inline constexpr int kLabelX = 18;
inline constexpr int kFieldX = 120;
inline constexpr int kFieldWidth = 200;
inline constexpr int kLampX = 330;
inline constexpr int kRowStep = 44;
inline constexpr int kContentHeight = 300;
// The large flag beside the country lists: the 14 x 12 flag at three and a half times.
inline constexpr QRect kBigFlag(kLampX, 0, 49, 42);

std::string Utf8(const QString& text) {
    return text.toUtf8().toStdString();
}

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QString PassportCaption(int language) {
    static constexpr std::array<const char*, i18n::kLanguageCount> kCaption = {
        "My Passport", "Мой паспорт",       "Mein Ausweis", "Mon passeport",  "Mi pasaporte",
        "我的护照",    "Il mio passaporto", "Můj průkaz",   "マイパスポート", "내 여권"};
    return QString::fromUtf8(kCaption[static_cast<std::size_t>(i18n::Language(language).Index())]);
}

TFormServerInfo::TFormServerInfo(windows::TWindowContext& context, QWidget* parent)
    : TArtDialog(context, "ServerInfo",
                 "ServerInfo" +
                     std::string(i18n::PictureSuffix(i18n::Language(context.Settings.Language))),
                 parent) {
    storage::TSettings& s = context_.Settings;
    openedNick_ = s.TopNick;
    openedCountry_ = s.TopCountry;
    openedCity_ = s.TopCity;
    openedSex_ = s.TopSex;
    // Fields the settings file left empty or invalid start from the defaults.
    profile::CompletePassport(s);

    setWindowTitle(PassportCaption(s.Language));
    top_ = windows::HeaderHeight(art_.Style) + 16;
    setFixedSize(kClientWidth, top_ + kContentHeight);
    const QFont fieldFont = windows::SmallFont(s, 17);

    EditNick_ = new QLineEdit(this);
    EditNick_->setMaxLength(profile::kNickMax);
    EditNick_->setGeometry(kFieldX, top_, kFieldWidth, 28);
    EditNick_->setFont(fieldFont);
    EditNick_->setText(FromUtf8(s.TopNick));
    connect(EditNick_, &QLineEdit::textChanged, this,
            [this](const QString& text) { EditNickChange(text); });

    EditCity_ = new QLineEdit(this);
    EditCity_->setMaxLength(profile::kCityMax);
    EditCity_->setGeometry(kFieldX, top_ + kRowStep, kFieldWidth, 28);
    EditCity_->setFont(fieldFont);
    EditCity_->setText(FromUtf8(s.TopCity));
    connect(EditCity_, &QLineEdit::textChanged, this,
            [this](const QString& text) { EditCityChange(text); });

    ComboContinent_ = new QComboBox(this);
    ComboContinent_->setGeometry(kFieldX, top_ + 2 * kRowStep, kFieldWidth, 28);
    ComboContinent_->setFont(fieldFont);
    for (int c = 1; c <= profile::kContinentCount; ++c) {
        ComboContinent_->addItem(Word(kRowEurope + c - 1));
    }

    ComboCountry_ = new QComboBox(this);
    ComboCountry_->setGeometry(kFieldX, top_ + 3 * kRowStep - 8, kFieldWidth, 28);
    ComboCountry_->setFont(fieldFont);
    ComboCountry_->setIconSize(kFlagSize);
    ComboCountry_->setMaxVisibleItems(16);

    ComboSex_ = new QComboBox(this);
    ComboSex_->setGeometry(kFieldX, top_ + 4 * kRowStep, 140, 28);
    ComboSex_->setFont(fieldFont);
    ComboSex_->addItem(Word(kRowMale));
    ComboSex_->addItem(Word(kRowFemale));
    ComboSex_->setCurrentIndex(profile::IsFemaleSex(s.TopSex) ? 1 : 0);

    const profile::TCountryCode code =
        profile::ParseCountryCode(s.TopCountry).value_or(profile::TCountryCode{1, 1});
    continent_ = code.Continent;
    filling_ = true;
    ComboContinent_->setCurrentIndex(continent_ - 1);
    FillCountries(continent_);
    ComboCountry_->setCurrentIndex(code.Index);
    filling_ = false;

    connect(ComboContinent_, &QComboBox::currentIndexChanged, this,
            [this](int item) { ComboContinentChange(item); });
    connect(ComboCountry_, &QComboBox::currentIndexChanged, this,
            [this](int item) { ComboCountryChange(item); });
    connect(ComboSex_, &QComboBox::currentIndexChanged, this,
            [this](int item) { ComboSexChange(item); });

    nickLamp_ = profile::NickLampUtf8(s.TopNick);
    cityLamp_ = profile::CityLampUtf8(s.TopCity);

    AddOkButton(QRect((kClientWidth - 180) / 2, top_ + kContentHeight - 58, 180, 36));
    OkButton()->setText(Word(kRowClose));
    windows::ApplyWindowCursors(this, context_);
    EditNick_->setFocus();
}

bool TFormServerInfo::Changed() const {
    const storage::TSettings& s = context_.Settings;
    return s.TopNick != openedNick_ || s.TopCountry != openedCountry_ || s.TopCity != openedCity_ ||
           s.TopSex != openedSex_;
}

QString TFormServerInfo::CountryName(int continent, int index) const {
    const profile::TCountry& country = profile::CountryAt(profile::TCountryCode{continent, index});
    return FromUtf8(i18n::Language(context_.Settings.Language) == i18n::kRussian ? country.Russian
                                                                                 : country.English);
}

void TFormServerInfo::FillCountries(int continent) {
    const bool wasFilling = filling_;
    filling_ = true;
    ComboCountry_->clear();
    const auto countries = profile::ContinentCountries(continent);
    for (std::size_t i = 0; i < countries.size(); ++i) {
        const int index = static_cast<int>(i);
        ComboCountry_->addItem(QIcon(QPixmap::fromImage(FlagImage(countries[i].Flag))),
                               CountryName(continent, index));
    }
    filling_ = wasFilling;
}

void TFormServerInfo::EditNickChange(const QString& text) {
    context_.Settings.TopNick = Utf8(text);
    nickLamp_ = profile::NickLampUtf8(context_.Settings.TopNick);
    update();
}

void TFormServerInfo::EditCityChange(const QString& text) {
    context_.Settings.TopCity = Utf8(text);
    cityLamp_ = profile::CityLampUtf8(context_.Settings.TopCity);
    update();
}

void TFormServerInfo::ComboContinentChange(int item) {
    if (filling_ || item < 0) {
        return;
    }
    // A new continent starts at its "Unknown" entry.
    continent_ = item + 1;
    context_.Settings.TopCountry = profile::FormatCountryCode({continent_, 0});
    filling_ = true;
    FillCountries(continent_);
    ComboCountry_->setCurrentIndex(0);
    filling_ = false;
    update();
}

void TFormServerInfo::ComboCountryChange(int item) {
    if (filling_ || item < 0) {
        return;
    }
    context_.Settings.TopCountry = profile::FormatCountryCode({continent_, item});
    update();
}

void TFormServerInfo::ComboSexChange(int item) {
    context_.Settings.TopSex = std::string(profile::StoredSexLetter(item == 1));
}

void TFormServerInfo::done(int result) {
    // The nick is checked first; the focus goes to the field to mend.
    QLineEdit* invalid = nickLamp_ == profile::TLamp::Red   ? EditNick_
                         : cityLamp_ == profile::TLamp::Red ? EditCity_
                                                            : nullptr;
    if (invalid) {
        table::PlaySoundResource(context_.Resources, context_.Sound, "WWrongs", false,
                                 context_.Settings.Sound);
        invalid->setFocus();
        invalid->selectAll();
        return;
    }
    TArtDialog::done(result);
}

void TFormServerInfo::PaintContent(QPainter& p) {
    const storage::TSettings& s = context_.Settings;
    p.setFont(windows::SmallFont(s, 18, true));
    p.setPen(Purple() ? QColor(255, 255, 0) : QColor(128, 0, 0));
    const std::array<std::pair<int, int>, 4> labels = {{{kRowNick, 0},
                                                        {kRowCity, kRowStep},
                                                        {kRowCountry, 2 * kRowStep},
                                                        {kRowSex, 4 * kRowStep}}};
    for (const auto& [row, dy] : labels) {
        p.drawText(QRect(kLabelX, top_ + dy, kFieldX - kLabelX - 6, 28),
                   Qt::AlignLeft | Qt::AlignVCenter, Word(row));
    }
    const auto lamp = [&](profile::TLamp state, int dy) {
        p.drawImage(QRect(kLampX, top_ + dy + 2, 24, 24),
                    windows::BuiltinPicture(context_, profile::LampPicture(state)));
    };
    lamp(nickLamp_, 0);
    lamp(cityLamp_, kRowStep);

    // The chosen country's flag, large, in a thin frame.
    const QRect big = kBigFlag.translated(0, top_ + 2 * kRowStep);
    p.fillRect(big.adjusted(-1, -1, 1, 1), Purple() ? QColor(255, 220, 120) : QColor(90, 90, 90));
    DrawFlag(p, big, s.TopCountry);
}

bool ShowPassport(QWidget* parent, windows::TWindowContext& context) {
    TFormServerInfo window(context, parent);
    window.exec();
    return window.Changed();
}

} // namespace viz::passport
