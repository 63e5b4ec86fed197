/*
 * Runs a browser window that takes its orders from a JSON file in the kit folder and works the SGK
 * pages with them. A timer calls yokla, which takes the command out of the file, and calistir
 * hands the parsed object to the method that its "komut" value and the role select. The form and
 * query methods arrange the values for the tektek page steps, all on the one m_web, so commands
 * must run one at a time. The login is a command of its own; the other methods do not repeat it.
 * Queries alone write an answer file.
 */
#include "jobnotice/kitprogram/KitProgrami.h"

#include "core/lib/PencereAraclari.h"
#include "jobnotice/tektek/SgkSayfaAdimlari.h"
#include "jobnotice/tektek/TekTekIslemleri.h"
#include "platform/browser/WebBrowser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTimer>

namespace nuvri::sigortakiti {

namespace {

// Only JSON strings come through: a missing key or a bare number gives empty text. "aktif_ay": "5"
// reads as "5", while "aktif_ay": 5 reads as "".
QString deger(const QJsonObject& o, const char* ad)
{
    return o.value(QLatin1String(ad)).toString().trimmed();
}

QString tirnakli(const QString& metin)
{
    // The JSON writer does the escaping: the text goes into a one-element array and the brackets
    // are cut off again, so a"b becomes ["a\"b"] and then "a\"b".
    return QString::fromUtf8(QJsonDocument(QJsonArray{metin}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

}  // namespace

std::optional<QJsonObject> KomutOku(const QByteArray& bayt)
{
    QByteArray metin = bayt;
    if (metin.startsWith("\xEF\xBB\xBF"))
        metin = metin.mid(3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString yazi = utf8(metin);
    // Bytes that are not valid UTF-8 are read again as windows-1254, or as Latin-1 where this Qt
    // build has no such codec. The text is then turned into UTF-8, the only encoding fromJson
    // accepts.
    if (utf8.hasError()) {
        QStringDecoder cp1254("windows-1254");
        yazi = cp1254.isValid() ? cp1254(metin) : QString::fromLatin1(metin);
    }
    QJsonParseError hata;
    const QJsonDocument belge = QJsonDocument::fromJson(yazi.toUtf8(), &hata);
    if (hata.error != QJsonParseError::NoError || !belge.isObject())
        return std::nullopt;
    return belge.object();
}

QByteArray SorguCevabi(const QList<QList<std::pair<QString, QString>>>& nesneler)
{
    // Joined by hand because QJsonObject sorts its keys, while here the members keep the order
    // they were given in. One object with tc 123 gives [{"tc":"123"}], then a line with "end"; an
    // empty list still gives [] and the "end" line.
    QStringList parcalar;
    for (const auto& nesne : nesneler) {
        QStringList uyeler;
        for (const auto& [ad, d] : nesne)
            uyeler << tirnakli(ad) + u':' + tirnakli(d);
        parcalar << u'{' + uyeler.join(u',') + u'}';
    }
    const QString metin = u'[' + parcalar.join(u',') + QStringLiteral("]\r\n\"end\"\r\n");
    QStringEncoder cp1254("windows-1254");
    return cp1254.isValid() ? QByteArray(cp1254(metin)) : metin.toUtf8();
}

KitProgrami::KitProgrami(Rol rol, const QString& kitKlasoru) : m_rol(rol), m_kitKlasoru(kitKlasoru)
{
    setWindowTitle(rol == Rol::Sorgu ? QStringLiteral("SGK Sorgu") : QStringLiteral("SGK Sigortalı Tescil"));
    // Each role has its own folder and command file, so a query kit and a browser kit can share
    // one kit folder without taking each other's commands.
    const QString kanal = rol == Rol::Sorgu ? QStringLiteral("modernkontrol") : QStringLiteral("modernbw");
    m_komutDosyasi = QDir(kitKlasoru).filePath(kanal + (rol == Rol::Sorgu ? QStringLiteral("/kontrolkomut.json")
                                                                          : QStringLiteral("/command.json")));
    QString adres;
    QFile ayarlar(QDir(kitKlasoru).filePath(QStringLiteral("ayarlar.json")));
    // A settings file that is missing, is not JSON or lacks the key leaves the address empty, and
    // HttpsAdresi gets that empty text.
    if (ayarlar.open(QIODevice::ReadOnly))
        adres = QJsonDocument::fromJson(ayarlar.readAll()).object().value(QStringLiteral("sgk_adresi")).toString();
    m_sgk = tektek::HttpsAdresi(adres);

    m_web = new browser::WebBrowser(this);
    setCentralWidget(m_web);
    PencereBoyutu(this, 1000, 750);
    m_zamanlayici = new QTimer(this);
    m_zamanlayici->setInterval(300);
    connect(m_zamanlayici, &QTimer::timeout, this, &KitProgrami::yokla);
    m_zamanlayici->start();
}

QString KitProgrami::sayfa(const QString& yol) const
{
    return m_sgk + yol;
}

void KitProgrami::yokla()
{
    // Page loads are waited for inside a command. Should the timer fire during such a wait, this
    // keeps a second command from starting on the same page; it stays in the file for a later
    // tick.
    if (m_calisiyor)
        return;
    QFile dosya(m_komutDosyasi);
    // Write access is needed for the resize below. This mode also creates a missing file, which
    // then reads as empty, meaning no command; if the folder is missing, the open fails and the
    // next tick tries again.
    if (!dosya.open(QIODevice::ReadWrite))
        return;
    const QByteArray bayt = dosya.readAll();
    if (bayt.isEmpty() || bayt == m_sonKomut)
        return;
    const std::optional<QJsonObject> komut = KomutOku(bayt);
    if (!komut)
        return;  // being written; the next look takes it whole
    // A taken command leaves the file empty: the login's passwords and security key stay on
    // the disk no longer than it takes to read them. Only when it cannot be emptied does the
    // copy kept here tell the same command from a new one.
    m_sonKomut = dosya.resize(0) ? QByteArray() : bayt;
    // Closed before the command runs, so the file is not held open during the page work and the
    // next command can be written meanwhile.
    dosya.close();
    m_calisiyor = true;
    calistir(*komut);
    m_calisiyor = false;
}

// Names are matched exactly. A name that is unknown or belongs to the other role does nothing,
// although yokla has already taken it from the file.
void KitProgrami::calistir(const QJsonObject& komut)
{
    const QString ad = deger(komut, "komut");
    if (ad == u"close") {
        QCoreApplication::quit();
        return;
    }
    if (ad == u"open")
        ac();
    else if (ad == u"search")
        girisYap(komut);
    else if (ad == u"isegiris" && m_rol == Rol::Tarayici)
        iseGiris(komut);
    else if (ad == u"istenayrilis" && m_rol == Rol::Tarayici)
        istenAyrilis(komut);
    else if (ad == u"tc_sorgula_giris" && m_rol == Rol::Sorgu)
        sorgula(komut, true);
    else if (ad == u"tc_sorgula_cikis" && m_rol == Rol::Sorgu)
        sorgula(komut, false);
}

bool KitProgrami::git(const QString& yol)
{
    const QString adres = sayfa(yol);
    m_web->Navigate(QUrl(adres));
    m_web->WaitUntilNotBusy();
    // A load that ends at another address, for example after a redirect, counts as failed even if
    // the page itself loaded.
    return m_web->LastLoadOk() && m_web->LocationURL() == adres;
}

void KitProgrami::ac()
{
    show();
    git(tektek::sayfa::Giris);
}

// True means that the login page was reached and the form was sent, not that the site accepted the
// login. The button comes last, after all five fields.
bool KitProgrami::girisYap(const QJsonObject& komut)
{
    show();
    if (!git(tektek::sayfa::Giris))
        return false;
    m_web->SetFieldValue(QStringLiteral("j_username"), deger(komut, "kullanici_adi1"), browser::kText);
    m_web->SetFieldValue(QStringLiteral("isyeri_kod"), deger(komut, "kullanici_adi2"), browser::kText);
    m_web->SetFieldValue(QStringLiteral("j_password"), deger(komut, "sistem_sifresi"), browser::kText);
    m_web->SetFieldValue(QStringLiteral("isyeri_sifre"), deger(komut, "isyeri_sifresi"), browser::kText);
    m_web->SetFieldValue(QStringLiteral("isyeri_guvenlik"), deger(komut, "guvenlik_anahtari"), browser::kText);
    m_web->SetFieldValue(QStringLiteral("buttonOK"), QString(), browser::kButton);
    m_web->WaitUntilNotBusy();
    return true;
}

// The command's values in the places of a list row of the one-by-one window, so that the kit
// fills the pages with the same steps as the window.
static tektek::TekTekListeSatiri bosSatir()
{
    tektek::TekTekListeSatiri satir;
    // The callers assign cells by index, and QList needs those elements to exist already. Cells a
    // command does not fill stay empty text.
    for (int k = 0; k < 23; ++k)
        satir.hucreler << QString();
    return satir;
}

void KitProgrami::iseGiris(const QJsonObject& komut)
{
    tektek::TekTekListeSatiri satir = bosSatir();
    satir.hucreler[2] = deger(komut, "tc_kimlik");
    satir.hucreler[5] = deger(komut, "ise_baslama_tarihi");
    // The insurance text gives back its branch; the nationality goes where the label's country is.
    satir.hucreler[19] = QString::number(tektek::BastakiSayi(deger(komut, "sigtur_aciklama")));
    // The prefix only fills the place before the dash: "DE" becomes "XX-DE".
    satir.hucreler[20] = QStringLiteral("XX-") + deger(komut, "uyruk");
    tektek::BildirimPencereDegerleri pencere;
    pencere.meslekKodu = deger(komut, "meslek_kodu");
    pencere.csgbIsKolu = deger(komut, "iskolu_kodu");
    // The window comes to the front only when the form was filled; any other result ends the
    // command without a message.
    if (tektek::IseGirisFormunuDoldur(*m_web, m_sgk, satir, pencere) == tektek::AdimSonucu::Dolduruldu) {
        raise();
        activateWindow();
    }
}

void KitProgrami::istenAyrilis(const QJsonObject& komut)
{
    tektek::TekTekListeSatiri satir = bosSatir();
    satir.hucreler[2] = deger(komut, "tc_kimlik");
    satir.hucreler[5] = deger(komut, "giris_tarihi");
    satir.hucreler[6] = deger(komut, "cikis_tarihi");
    satir.hucreler[8] = deger(komut, "neden_kodu");
    satir.hucreler[9] = deger(komut, "heu2");
    // The group with suffix 2 goes into cells 9 to 12 and the one with suffix 1 into 13 to 16, so
    // the numbering runs opposite to the cell order.
    satir.hucreler[10] = deger(komut, "gun2");
    satir.hucreler[11] = deger(komut, "eksik_gun2");
    satir.hucreler[12] = deger(komut, "eksik_neden2");
    satir.hucreler[13] = deger(komut, "heu1");
    satir.hucreler[14] = deger(komut, "gun1");
    satir.hucreler[15] = deger(komut, "eksik_gun1");
    satir.hucreler[16] = deger(komut, "eksik_neden1");
    satir.hucreler[18] = deger(komut, "belge_tur1");
    tektek::BildirimPencereDegerleri pencere;
    pencere.meslekKodu = deger(komut, "meslek_kodu");
    pencere.csgbIsKolu = deger(komut, "csbg_iskolukod");
    // Text that is not a number, or is missing, gives 0 for the month and the year.
    pencere.islemAyi = deger(komut, "aktif_ay").toInt();
    pencere.islemYili = deger(komut, "aktif_yil").toInt();
    if (tektek::IstenAyrilisFormunuDoldur(*m_web, m_sgk, satir, pencere, deger(komut, "meslek_adi")) ==
        tektek::AdimSonucu::Dolduruldu) {
        raise();
        activateWindow();
    }
}

void KitProgrami::sorgula(const QJsonObject& komut, bool giris)
{
    QList<QList<std::pair<QString, QString>>> nesneler;
    for (const QJsonValue& v : komut.value(QStringLiteral("tc_list")).toArray()) {
        const QString tc = v.toString().trimmed();
        tektek::KontrolSonucu sonuc;
        QString metin;
        // The first number whose page cannot be read ends the loop. The results gathered so far
        // are still written, so the answer can be shorter than tc_list.
        if (tektek::SorguSayfasiniOku(*m_web, m_sgk, giris, tc, sonuc, &metin) != tektek::AdimSonucu::Dolduruldu)
            break;
        QString sicil;
        for (const QString& satir : metin.split(u'\n')) {
            const QString s = satir.trimmed();
            // The label is 9 characters long, so "Sicil No: 123" gives "123". The search does not
            // stop at a match: the last such line counts, and without one the value stays empty.
            if (s.startsWith(QStringLiteral("Sicil No:")))
                sicil = s.mid(9).trimmed();
        }
        nesneler.append({{QStringLiteral("tc"), tc},
                         {giris ? QStringLiteral("giris_tarihi") : QStringLiteral("cikis_tarihi"), sonuc.tarih},
                         {QStringLiteral("evrak_tarihi"), sonuc.evrakTarihi},
                         {QStringLiteral("kod"), sonuc.evrakSayisi.trimmed()},
                         {QStringLiteral("sicil_no"), sicil}});
    }
    // QSaveFile puts the answer in place only at commit, so a reader sees the old file or the
    // whole new one, never a part. If the folder does not exist, the open fails and no answer
    // appears.
    QSaveFile cevap(QDir(m_kitKlasoru).filePath(QStringLiteral("modernkontrol/sonuclar.json")));
    if (cevap.open(QIODevice::WriteOnly)) {
        cevap.write(SorguCevabi(nesneler));
        cevap.commit();
    }
}

}  // namespace nuvri::sigortakiti
