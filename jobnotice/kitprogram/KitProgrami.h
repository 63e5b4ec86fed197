// The helper kit's program. By the name it was started under it serves one channel: as
// quenvira.exe the query channel (modernkontrol/kontrolkomut.json, answers in sonuclar.json),
// under any other name the browser-automation channel (modernbw/command.json). It watches the
// command file, empties it once a command is read whole, carries the command out in its
// browser window on SGK's registration site and ends on "close". The site's address is "sgk_adresi" in ayarlar.json of the kit folder
// (scheme and host), "https://uyg.sgk.gov.tr" when absent.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <optional>

class QTimer;

namespace nuvri::browser {
class WebBrowser;
}

namespace nuvri::sigortakiti {

// A command file's bytes as JSON: UTF-8 with or without its mark, else Windows-1254.
std::optional<QJsonObject> KomutOku(const QByteArray& bayt);

// The query answer: the objects in compact form, sicil_no last, then "end".
QByteArray SorguCevabi(const QList<QList<std::pair<QString, QString>>>& nesneler);

class KitProgrami : public QMainWindow {
public:
    enum class Rol { Tarayici, Sorgu };
    KitProgrami(Rol rol, const QString& kitKlasoru);

private:
    void yokla();
    void calistir(const QJsonObject& komut);
    void ac();
    bool girisYap(const QJsonObject& komut);
    void iseGiris(const QJsonObject& komut);
    void istenAyrilis(const QJsonObject& komut);
    void sorgula(const QJsonObject& komut, bool giris);
    bool git(const QString& yol);
    QString sayfa(const QString& yol) const;

    Rol m_rol;
    QString m_kitKlasoru;
    QString m_komutDosyasi;
    QString m_sgk;
    QByteArray m_sonKomut;
    bool m_calisiyor = false;
    browser::WebBrowser* m_web = nullptr;
    QTimer* m_zamanlayici = nullptr;
};

}  // namespace nuvri::sigortakiti
