#include "settings/school/AsgariUcretIzgarasi.h"

#include "core/lib/MoneyHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/AsgariUcret.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "settings/school/OkulAyarHatasi.h"

namespace nuvri {

namespace {

constexpr int kSatir = DonemAyTablosu::kAySayisi;

// Columns 4 to 16 of the contribution grid and the AsgariUcret columns they are saved into;
// an empty name marks a separator column. Net wage (column 4) is rounded to cents.
const std::array<const char*, kOgrenciUcretKolonSayisi + 1> kKatkiAlanlari{
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    "AsgariUcret_Net",
    "KucukIsletme_OdenecekUcretOrani",
    "KucukIsletme_OdenecekUcret",
    "KucukIsletme_DevletKatkisiOrani1",
    nullptr,
    "KucukIsletme_DevletKatkisiOrani2",
    "KucukIsletme_DevletKatkisi",
    "BuyukIsletme_OdenecekUcretOrani",
    "BuyukIsletme_OdenecekUcret",
    "BuyukIsletme_DevletKatkisiOrani1",
    nullptr,
    "BuyukIsletme_DevletKatkisiOrani2",
    "BuyukIsletme_DevletKatkisi",
};

// A number as the grids show it when no format is set: Turkish decimals, no thousands.
QString sayiMetni(double deger)
{
    return DegerMetni(QVariant(deger));
}

// The leading whole number of a cell (year and month codes); 0 when there is none.
qint64 basSayi(const QString& metin)
{
    const QString t = metin.trimmed();
    qint64 deger = 0;
    for (qsizetype i = 0; i < t.size() && t.at(i).isDigit() && deger < 100'000'000; ++i)
        deger = deger * 10 + t.at(i).digitValue();
    return deger;
}

// An amount cell: empty is 0, otherwise a number in the Turkish form ("20.002,50", "20002,5").
std::optional<double> tutar(const QString& hucre)
{
    const QString t = hucre.trimmed();
    if (t.isEmpty())
        return 0.0;
    return TurkceSayiOku(t);
}

bool rakamMi(QChar c)
{
    return c >= u'0' && c <= u'9';
}

QString hucreHatasi(int satir, const QString& baslik, const QString& deger)
{
    return QStringLiteral("Asgari ücret tablosunun %1. satırında \"%2\" sütunundaki değer (%3) bir "
                          "sayı değil. Lütfen düzeltiniz; bilgiler kaydedilmedi.")
        .arg(satir)
        .arg(baslik, deger.trimmed());
}

} // namespace

const std::array<QString, kAsgariUcretKolonSayisi>& AsgariUcretBasliklari()
{
    static const std::array<QString, kAsgariUcretKolonSayisi> b{
        QStringLiteral("Yıl Kodu"),
        QStringLiteral("Ay Kodu"),
        QStringLiteral("Yılı / Ayı"),
        QStringLiteral("Brüt Asgari Ücret"),
        QStringLiteral("Günlük Asgari Ücret (Asgari Ücret/2/30)"),
        QStringLiteral("Kilit"),
    };
    return b;
}

const std::array<QString, kOgrenciUcretKolonSayisi>& OgrenciUcretBasliklari()
{
    static const std::array<QString, kOgrenciUcretKolonSayisi> b{
        QStringLiteral("Yıl Kodu"),
        QStringLiteral("Ay Kodu"),
        QStringLiteral("Yılı / Ayı"),
        QStringLiteral("Net Asgari Ücret"),
        QStringLiteral("Oran"),
        QStringLiteral("Ödeme Tutarı"),
        QStringLiteral("Katkı Oranı"),
        QStringLiteral("/"),
        QString(),
        QStringLiteral("Katkı Tutarı"),
        QStringLiteral("Oran"),
        QStringLiteral("Ödeme Tutarı"),
        QStringLiteral("Katkı Oranı"),
        QStringLiteral("/"),
        QString(),
        QStringLiteral("Katkı Tutarı"),
    };
    return b;
}

AsgariUcretIzgaralari AsgariUcretIzgaralariDoldur(const DonemAyTablosu& t)
{
    AsgariUcretIzgaralari iz;
    for (int i = 1; i <= kSatir; ++i) {
        auto& u = iz.ucret[i];
        u[1] = QString::number(t.gYilKodu[i]);
        u[2] = QString::number(t.gAyKodu[i]);
        u[3] = QString::number(t.gYilKodu[i]) + QStringLiteral("/") + t.gAyAdi[i];
        u[4] = TutarFormatlaBos(t.gAsgariUcretTutar[i]);
        u[5] = sayiMetni(t.gAsgariUcretGunluk[i]);
        u[6] = t.gAyKilit[i] == -1 ? QStringLiteral("1") : QStringLiteral("0");

        auto& k = iz.katki[i];
        k[1] = u[1];
        k[2] = u[2];
        k[3] = u[3];
        k[4] = sayiMetni(t.gAsgariUcretNet[i]);
        k[5] = QString::number(t.gKucukIsletmeOdenecekUcretOrani[i]);
        k[6] = sayiMetni(t.gKucukIsletmeOdenecekUcret[i]);
        k[7] = QString::number(t.gKucukIsletmeDevletKatkisiOrani1[i]);
        k[9] = QString::number(t.gKucukIsletmeDevletKatkisiOrani2[i]);
        k[10] = sayiMetni(t.gKucukIsletmeDevletKatkisi[i]);
        k[11] = QString::number(t.gBuyukIsletmeOdenecekUcretOrani[i]);
        k[12] = sayiMetni(t.gBuyukIsletmeOdenecekUcret[i]);
        k[13] = QString::number(t.gBuyukIsletmeDevletKatkisiOrani1[i]);
        k[15] = QString::number(t.gBuyukIsletmeDevletKatkisiOrani2[i]);
        k[16] = sayiMetni(t.gBuyukIsletmeDevletKatkisi[i]);
    }
    return iz;
}

QString AsgariUcretIzgaraHatasi(const AsgariUcretIzgaralari& iz)
{
    for (int i = 1; i <= kSatir; ++i) {
        for (int kolon : {4, 5}) {
            if (!tutar(iz.ucret[i][kolon]))
                return hucreHatasi(i, AsgariUcretBasliklari()[kolon - 1], iz.ucret[i][kolon]);
        }
        for (int kolon = 4; kolon <= kOgrenciUcretKolonSayisi; ++kolon) {
            if (kKatkiAlanlari[kolon] && !tutar(iz.katki[i][kolon]))
                return hucreHatasi(i, OgrenciUcretBasliklari()[kolon - 1], iz.katki[i][kolon]);
        }
    }
    return QString();
}

void AsgariUcretIzgaralariYaz(const AsgariUcretIzgaralari& iz)
{
    db::Database& db = ogrenciDb();
    db.execute(QStringLiteral("DELETE FROM AsgariUcret"));
    db::Recordset rs =
        db.openRecordset(QStringLiteral("SELECT * FROM AsgariUcret"), db::RecordsetType::Dynaset);
    for (int i = 1; i <= kSatir; ++i) {
        const auto& u = iz.ucret[i];
        const auto& k = iz.katki[i];
        rs.addNew();
        rs.setField(QStringLiteral("AsgariUcret_Sira"), i);
        rs.setField(QStringLiteral("AsgariUcret_YilKodu"), basSayi(u[1]));
        rs.setField(QStringLiteral("AsgariUcret_AyKodu"), basSayi(u[2]));
        rs.setField(QStringLiteral("AsgariUcret_Tutar"),
                    OndalikYuvarla(tutar(u[4]).value_or(0), 2));
        rs.setField(QStringLiteral("AsgariUcret_Gunluk"),
                    OndalikYuvarla(tutar(u[5]).value_or(0), 5));
        rs.setField(QStringLiteral("AsgariUcret_Kilit"), u[6].trimmed() == QStringLiteral("1"));
        for (int kolon = 4; kolon <= kOgrenciUcretKolonSayisi; ++kolon) {
            if (!kKatkiAlanlari[kolon])
                continue;
            double deger = tutar(k[kolon]).value_or(0);
            if (kolon == 4)
                deger = OndalikYuvarla(deger, 2);
            rs.setField(QString::fromLatin1(kKatkiAlanlari[kolon]), deger);
        }
        rs.update();
    }
}

TusKarari AsgariUcretTusKarari(int kolon, QChar tus)
{
    if (kolon != 4 && kolon != 5)
        return TusKarari::Kabul;
    if (rakamMi(tus) || tus == kGeriSilTusu || tus == u',')
        return TusKarari::Kabul;
    return tus == kEnterTusu ? TusKarari::Sessiz : TusKarari::Bip;
}

TusKarari OgrenciUcretTusKarari(int kolon, QChar tus)
{
    if (kolon < 4)
        return TusKarari::Kabul;
    if (rakamMi(tus) || tus == kGeriSilTusu)
        return TusKarari::Kabul;
    if (tus == u',')
        return (kolon == 7 || kolon == 9 || kolon == 11 || kolon == 13) ? TusKarari::Sessiz
                                                                        : TusKarari::Kabul;
    return tus == kEnterTusu ? TusKarari::Sessiz : TusKarari::Bip;
}

TusKarari SayiIzgarasiTusKarari(QChar tus)
{
    if (rakamMi(tus) || tus == kGeriSilTusu)
        return TusKarari::Kabul;
    return tus == kEnterTusu ? TusKarari::Sessiz : TusKarari::Bip;
}

bool AsgariUcretStandartYukle(int indeks)
{
    if (!YazmaHakkiKontrol())
        return false;
    try {
        ui::BusyCursor kum;
        db::Transaction islem(ogrenciDb());
        if (indeks == 0)
            AsgariUcretTutarlariYaz();
        else
            AsgariUcretDevletKatkisiYaz();
        islem.commit();
    } catch (const std::exception& e) {
        OkulAyarHatasiGoster(indeks == 0
                                 ? QStringLiteral("Standart asgari ücretlerin yüklenmesi")
                                 : QStringLiteral("Standart devlet katkılarının yüklenmesi"),
                             e);
        return false;
    }
    SabitBilgileriYukle();
    return true;
}

QString BaslangicAyiUyarisi()
{
    return QStringLiteral("Lütfen HAZİRAN Ayından Büyük, EKİM Ayından Küçük Bir Ay Giriniz...");
}

QString YenidenOlusturmaSorusu(const QString& dersYili, int ay)
{
    return dersYili + QStringLiteral(" Eğitim Öğretim Yılına Ait Aylar,\n\n") +
           TurkceBuyukHarf(AyAdi(ay)) +
           QStringLiteral(
               " Ayından Başlayarak Yeniden Oluşturulacaktır.\n\nDevam Etmek İstiyormusunuz?");
}

YenidenOlusturmaSonucu AsgariUcretBaslangicAyinaGoreDuzenle(const QString& baslamaAyi)
{
    if (!YazmaHakkiKontrol())
        return YenidenOlusturmaSonucu::YetkiYok;
    const qint64 ay = basSayi(baslamaAyi);
    if (ay < kEnKucukBaslangicAyi || ay > kEnBuyukBaslangicAyi) {
        ui::messageBox(BaslangicAyiUyarisi(), ui::Buttons::Ok, ui::Icon::Warning,
                       QStringLiteral("Uyarı"));
        return YenidenOlusturmaSonucu::AyGecersiz;
    }
    const ui::Answer cevap =
        ui::messageBox(YenidenOlusturmaSorusu(oturum().gDersYili, static_cast<int>(ay)),
                       ui::Buttons::YesNoCancel, ui::Icon::Question, QStringLiteral("DİKKAT"));
    if (cevap != ui::Answer::Yes)
        return YenidenOlusturmaSonucu::Vazgecildi;
    try {
        ui::BusyCursor kum;
        db::Database& db = ogrenciDb();
        db::Transaction islem(db);
        AsgariUcretTablosuOlustur(static_cast<quint8>(ay));
        AsgariUcretTutarlariYaz();
        // The rebuilt rows get the standard contributions too, as the reload of the standard
        // figures writes them: a month left without them would pay nothing.
        AsgariUcretDevletKatkisiYaz();
        islem.commit();
    } catch (const std::exception& e) {
        OkulAyarHatasiGoster(QStringLiteral("Ayların yeniden oluşturulması"), e);
        return YenidenOlusturmaSonucu::Hata;
    }
    SabitBilgileriYukle();
    return YenidenOlusturmaSonucu::Yapildi;
}

} // namespace nuvri
