#pragma once
// TFormServerInfo, "My Passport": the identity of a player without an account
// for the World Top Ten and the chat (nick, country, city, sex). Every change
// is written into the settings at once; the caller saves the settings. The
// window cannot be closed while the nick or the city is invalid.

#include "app/windows/dialog_art.h"
#include "online/profile/field_rules.h"

#include <QString>

class QComboBox;
class QLineEdit;

namespace viz::passport {

class TFormServerInfo : public windows::TArtDialog {
public:
    explicit TFormServerInfo(windows::TWindowContext& context, QWidget* parent = nullptr);

    QLineEdit* EditNick() const { return EditNick_; }
    QLineEdit* EditCity() const { return EditCity_; }
    QComboBox* ComboContinent() const { return ComboContinent_; }
    QComboBox* ComboCountry() const { return ComboCountry_; }
    QComboBox* ComboSex() const { return ComboSex_; }
    online::profile::TLamp NickLamp() const { return nickLamp_; }
    online::profile::TLamp CityLamp() const { return cityLamp_; }
    // Whether any passport field differs from what it was when the window opened.
    bool Changed() const;

    void done(int result) override;

protected:
    void PaintContent(QPainter& p) override;

private:
    void EditNickChange(const QString& text);
    void EditCityChange(const QString& text);
    void ComboContinentChange(int item);
    void ComboCountryChange(int item);
    void ComboSexChange(int item);
    void FillCountries(int continent);
    QString CountryName(int continent, int index) const;

    QLineEdit* EditNick_ = nullptr;
    QLineEdit* EditCity_ = nullptr;
    QComboBox* ComboContinent_ = nullptr;
    QComboBox* ComboCountry_ = nullptr;
    QComboBox* ComboSex_ = nullptr;
    online::profile::TLamp nickLamp_ = online::profile::TLamp::Red;
    online::profile::TLamp cityLamp_ = online::profile::TLamp::Red;
    int continent_ = 1;
    bool filling_ = false;
    int top_ = 0;
    std::string openedNick_, openedCountry_, openedCity_, openedSex_;
};

// Shows the passport window modally. Returns whether the passport changed
// (the caller then saves the settings and redraws what shows the passport).
bool ShowPassport(QWidget* parent, windows::TWindowContext& context);

// The caption, "My Passport", in the settings' language.
QString PassportCaption(int language);

} // namespace viz::passport
