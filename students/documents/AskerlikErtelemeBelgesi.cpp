// The military deferment form's rows, panel and layout.
#include "students/documents/AskerlikErtelemeBelgesi.h"

#include "core/lib/DateHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace nuvri {

// Prepares student rows for the deferment window, derives the side panel from a row and prints the
// form for one student. The headings here and the cells of AskerlikOgrenciHucreleri share one
// order, which the askerlik_sutunu numbers index from 1; a column moved in one place must be moved
// in all three. The panel and the form both read the row's cells rather than the student record,
// so what the clerk types into the grid reaches them. The course end date is the exception: it is
// handed to the form's constructor.
QStringList AskerlikSutunBasliklari()
{
    return {QStringLiteral("TC No"),
            QStringLiteral("Adı"),
            QStringLiteral("Soyadı"),
            QStringLiteral("Doğum Tarihi"),
            QStringLiteral("Doğum Yeri"),
            QStringLiteral("Baba Adı"),
            QStringLiteral("Sınıfı"),
            QStringLiteral("Normal Öğretim Süresi"),
            QStringLiteral("Azami Eğitim Süresi"),
            QStringLiteral("Kayıt Tarihi"),
            QStringLiteral("Adresi"),
            QStringLiteral("Veli Adresi"),
            QStringLiteral("Gittiği Belge"),
            QStringLiteral("Seviyesi"),
            QStringLiteral("Notlar"),
            QStringLiteral("Öğrenci No"),
            QStringLiteral("Ayrılma Tarihi"),
            QStringLiteral("İli"),
            QStringLiteral("İlçesi"),
            QStringLiteral("Mahalle/Köy"),
            QStringLiteral("Cilt No"),
            QStringLiteral("Aile Sıra No"),
            QStringLiteral("Sıra No"),
            QStringLiteral("Askerlik Şubesi"),
            QStringLiteral("Öğrenim Durumu"),
            QStringLiteral("Dalı"),
            QStringLiteral("Çalıştığı İşyeri"),
            QStringLiteral("İşyeri Adresi"),
            QStringLiteral("İşe Giriş Tarihi"),
            QStringLiteral("ogr_isten_ayrilis_tarih")};
}

// Reads the current record only and does not move the recordset. Empty strings hold the place of
// columns the clerk fills; leaving one out would shift every later cell under the wrong heading.
QStringList AskerlikOgrenciHucreleri(const db::Recordset& rs)
{
    const auto m = [&rs](const char* ad) { return NullTrim(rs.field(QString::fromLatin1(ad))); };
    // The trim removes the spaces that empty first or last parts leave behind, so four empty
    // address parts give an empty cell.
    const auto bosluklu = [](const QStringList& parcalar) {
        return parcalar.join(QLatin1Char(' ')).trimmed();
    };
    // The birth date is cut by position as day, month and year: "05031998" becomes "05.03.1998".
    // An empty date is kept apart because the same cuts would give "..".
    const QString dogum = m("Ogr_Dogum_Tarihi");
    const QString dogumTarihi = dogum.isEmpty()
                                    ? QString()
                                    : dogum.mid(0, 2) + QLatin1Char('.') + dogum.mid(2, 2) +
                                          QLatin1Char('.') + dogum.mid(4, 4);
    return {m("Ogr_Mernis"),
            m("Ogr_Adi"),
            m("Ogr_Soyadi"),
            dogumTarihi,
            m("Ogr_Nufus_Dogum_Yeri"),
            m("Ogr_Nufus_Baba_Adi"),
            m("Ogr_Sinif"),
            QStringLiteral("4 YIL"),
            QStringLiteral("6 YIL"),
            QString(),
            bosluklu({m("Ogr_Adresi1"), m("Ogr_Adresi2"), m("Ogr_Semt"), m("Ogr_ili")}),
            bosluklu({m("Ogr_Veli_Adresi1"), m("Ogr_Veli_Adresi2")}),
            QString(),
            QString(),
            QString(),
            m("Ogr_Numarasi"),
            QString(),
            m("Ogr_Nufus_ili"),
            m("Ogr_Nufus_ilcesi"),
            m("Ogr_Nufus_mahalle_koy"),
            m("Ogr_Nufus_Cilt_No"),
            m("Ogr_Nufus_Hane"),
            m("Ogr_Nufus_Sayfa"),
            QString(),
            QString(),
            m("Ogr_Dali"),
            m("Ogr_calistigi_isyerinin_adi"),
            QString(),
            Tarih_Noktala(m("Ogr_calistigi_ise_giris_tarihi")),
            Tarih_Noktala(m("ogr_calistigi_isden_ayrilis_tarihi"))};
}

// Works on plain strings, so it needs neither the grid nor the database. The level decides
// attendance and education status; the leaving document decides the rest of the student's status.
AskerlikPaneli AskerlikPaneliHesapla(const QStringList& hucreler)
{
    using namespace askerlik_sutunu;
    // Column numbers start at 1 and list indexes at 0. value() returns an empty string past the
    // end, so a short row reads as blank cells.
    const auto h = [&hucreler](int sutun) { return hucreler.value(sutun - 1).trimmed(); };
    AskerlikPaneli p;
    p.il = h(Il);
    p.ilce = h(Ilce);
    p.mahalle = h(MahalleKoy);
    const QString belge = h(GittigiBelge);
    p.durum = belge.isEmpty() ? QStringLiteral("Aktif Öğrenci") : QString();
    const QString seviye = h(Seviyesi);
    // Attendance is off only for these two exact texts. An empty level keeps it on.
    p.devamMecburiyeti =
        seviye != QStringLiteral("BİTİRME") && seviye != QStringLiteral("DIŞARDAN");
    // A level such as "1. DÖNEM" is shown as continuing education; others, such as "BİTİRME",
    // appear as typed.
    p.ogrenim =
        seviye.contains(QStringLiteral("DÖNEM")) ? QStringLiteral("Öğrenime Devam Ediyor") : seviye;
    // The texts must match exactly. Any other document leaves the choice at -1 and the leaving
    // date hidden, although p.durum is already empty because a document was typed.
    if (belge == QStringLiteral("Kalfalık Belgesi") || belge == QStringLiteral("Ustalık Belgesi"))
        p.ayrilmaSecenegi = 0;
    else if (belge == QStringLiteral("Nakil Belgesi"))
        p.ayrilmaSecenegi = 3;
    else if (belge == QStringLiteral("Ayrılma Belgesi"))
        p.ayrilmaSecenegi = 2;
    // Tests for a choice with >= 0 because 0 is a real option.
    if (p.ayrilmaSecenegi >= 0) {
        p.ayrilmaTarihiGorunur = true;
        p.ayrilmaTarihi = TarihDegeri(h(AyrilmaTarihi));
    }
    p.notlar = h(Notlar);
    return p;
}

// Sets the row to print through setISLEM_ROW.
AR_KursErtelemeBelgesi::AR_KursErtelemeBelgesi(const grid::SpreadGrid& ogrenciler, int satir,
                                               const QDate& bitis)
    : IzgaraBelgeIsleyicisi(ogrenciler), m_bitis(bitis)
{
    setISLEM_ROW(satir);
}

// Fills the parts that are the same whichever student is printed: the head's name and the
// institution's name and address.
void AR_KursErtelemeBelgesi::reportStart(report::Report& rapor)
{
    IzgaraBelgeIsleyicisi::reportStart(rapor);
    QString mudur;
    QString kurs;
    const std::vector<QVariantList> satir = ogrenciDb().rows(QStringLiteral(
        "SELECT SB_Mudur_Adi, SB_Okul_Adres1, SB_Okul_Adres2 FROM SABIT_BILGILER LIMIT 1"));
    // With no settings row both texts stay empty and are still written to the form.
    if (!satir.empty()) {
        mudur = NullTrim(satir.front().at(0));
        // The school name takes the first line and both address parts share the second.
        kurs = RaporOkulAdi() + QStringLiteral("\r\n") + NullTrim(satir.front().at(1)) +
               QLatin1Char(' ') + NullTrim(satir.front().at(2));
    }
    BelgeAlaniYaz(rapor, QStringLiteral("LBL_ONAY_ADI"), mudur);
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_ISLETME"), kurs);
}

// Copies the row's cells into the form fields. h() takes the same askerlik_sutunu numbers as the
// panel.
void AR_KursErtelemeBelgesi::satiriDoldur(report::Report& rapor, const IsaretliSatirOkuyucu& satir)
{
    using namespace askerlik_sutunu;
    const auto yaz = [&rapor](const char* ad, const QString& deger) {
        BelgeAlaniYaz(rapor, QString::fromLatin1(ad), deger);
    };
    const auto h = [&satir](int sutun) { return satir.hucre(sutun); };
    yaz("TXT_SOYADI", h(Soyadi));
    yaz("TXT_ADI", h(Adi));
    yaz("TXT_BABA_ADI", h(BabaAdi));
    yaz("TXT_ASKERLIK_SUBESI", h(AskerlikSubesi));
    yaz("TXT_TC_KIMLIK_NO", h(Tc));
    // Date and place share one field; the trim drops the space when either is empty.
    yaz("TXT_DOGUMU", (h(DogumTarihi) + QLatin1Char(' ') + h(DogumYeri)).trimmed());
    yaz("TXT_ILI", h(Il));
    yaz("TXT_ILCESI", h(Ilce));
    yaz("TXT_MAHALLE_KOY", h(MahalleKoy));
    yaz("TXT_CILT_NO", h(CiltNo));
    yaz("TXT_AILE_SIRA_NO", h(AileSiraNo));
    yaz("TXT_SIRA_NO", h(SiraNo));
    yaz("TXT_TAHSILI", h(OgrenimDurumu));
    yaz("TXT_BASLAMA_TARIHI", h(IseGiris));
    // An invalid end date prints as empty, because QDate::toString returns an empty string for it.
    yaz("TXT_BITIS_TARIHI", m_bitis.toString(QStringLiteral("dd.MM.yyyy")));
    yaz("TXT_DALI", h(Dali));
    yaz("TXT_ADRES", h(Adres));
    yaz("TXT_ISYERI", (h(Isyeri) + QLatin1Char(' ') + h(IsyeriAdresi)).trimmed());
    // These two fields have no grid column and are written blank.
    yaz("TXT_MINTIKA", QString());
    yaz("TXT_YURTDISI_TARIH", QString());
    yaz("LBL_ASKERLIK_SUBESI", h(AskerlikSubesi) + QStringLiteral(" ASKERLİK ŞUBE BAŞKANLIĞINA"));
}

} // namespace nuvri
