// The general student list.
#include "students/extras/Act_OgrListesi_Genel.h"

#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "insurance/statustools/SgkRaporDuzenleri.h"
#include "platform/db/Database.h"
#include "platform/report/Report.h"
#include "students/extras/OgrenciRaporlari.h"

#include <utility>

namespace nuvri {

// Feeds the general student list to the report one row per call, with totals when they are asked
// for. OgrenciToplamlariniSay counts the students who have a number straight from the database,
// independently of the rows handed to the constructor, so the totals need not match the printed
// list. reportStart resets the position and writes the total labels; fetchData then takes the next
// row, looks up the student's record and fills the fields until the rows run out.
OgrenciToplamlari OgrenciToplamlariniSay()
{
    OgrenciToplamlari t;
    for (const QVariantList& r :
         ogrenciDb().rows(QStringLiteral("SELECT ogr_cinsiyeti, ogr_yasi FROM OgrenciBilgisi WHERE "
                                         "Ogr_Numarasi IS NOT NULL"))) {
        ++t.toplam;
        const QString cinsiyet = NullTrim(r.value(0));
        // Other values, blank included, count towards the total alone, so girls and boys may add
        // up to less.
        if (cinsiyet == u"K")
            ++t.kiz;
        else if (cinsiyet == u"E")
            ++t.erkek;
        bool sayi = false;
        const int yas = NullTrim(r.value(1)).toInt(&sayi);
        // An age of 17 raises onAltidanBuyuk and 16 raises onAltiVeKucuk; text that is not a whole
        // number raises neither.
        if (sayi)
            ++(yas > 16 ? t.onAltidanBuyuk : t.onAltiVeKucuk);
    }
    return t;
}

Act_OgrListesi_Genel::Act_OgrListesi_Genel(QList<QStringList> satirlar, bool toplamlar)
    : m_satirlar(std::move(satirlar)), m_toplamlar(toplamlar)
{
}

void Act_OgrListesi_Genel::reportStart(report::Report& rapor)
{
    m_sira = 0;
    m_ogrenciler.yeniCalisma();
    // Five empty texts blank the labels when no totals are wanted. Texts and label names are
    // paired by index, so index 3 goes to LBL5.
    QStringList metinler(5);
    if (m_toplamlar) {
        const OgrenciToplamlari t = OgrenciToplamlariniSay();
        metinler = {
            QStringLiteral("Toplam Öğrenci Sayısı:") + QString::number(t.toplam),
            QStringLiteral("Toplam Kız Öğrenci Sayısı:") + QString::number(t.kiz),
            QStringLiteral("Toplam Erkek Öğrenci Sayısı:") + QString::number(t.erkek),
            QStringLiteral("16 yaşından büyük Öğrenci Sayısı:") + QString::number(t.onAltidanBuyuk),
            QStringLiteral("16 yaşından küçük Öğrenci Sayısı:") + QString::number(t.onAltiVeKucuk)};
    }
    const char* const etiketler[] = {"LBL1", "LBL2", "LBL3", "LBL5", "LBL6"};
    for (int i = 0; i < 5; ++i)
        RaporAlaniniYaz(rapor, QString::fromLatin1(etiketler[i]), metinler.at(i));
}

bool Act_OgrListesi_Genel::fetchData(report::Report& rapor)
{
    // true means there are no more rows. With two rows the first two calls write and return false,
    // and the third returns true without writing.
    if (m_sira >= m_satirlar.size())
        return true;
    const QStringList& s = m_satirlar.at(m_sira++);
    const BelgeOgrencisi o = OgrenciKaydiBul(m_ogrenciler.dizin(), s.value(0), s.value(1), s.value(2));
    const auto yaz = [&rapor](const char* alan, const QString& deger) {
        RaporAlaniniYaz(rapor, QString::fromLatin1(alan), deger);
    };
    const auto kayit = [&o](const char* sutun) { return o.metin(QString::fromLatin1(sutun)); };
    // m_sira has already moved on, so the first row, index 0, is numbered 1.
    yaz("TXT_SIRA", QString::number(m_sira));
    yaz("TXT_OGRNO", s.value(0));
    yaz("TXT_ADI", s.value(1));
    yaz("TXT_SOYADI", s.value(2));
    yaz("TXT_SINIFI", kayit("Ogr_Sinif"));
    yaz("TXT_BOLUMU", AlanDalMetni(kayit("Ogr_bolum_adi"), kayit("Ogr_Dali")));
    yaz("TXT_SSKNO", kayit("Ogr_SSK_No"));
    yaz("TXT_ISLETMEADI", kayit("Ogr_calistigi_isyerinin_adi"));
    // An exact "İ" gives "İlk"; anything else, an empty value included, gives "Tekrar".
    yaz("TXT_ISEBASLAMA", kayit("Ogr_ise_baslama_durumu") == u"İ"
                              ? QStringLiteral("İlk")
                              : QStringLiteral("Tekrar"));
    yaz("TXT_OGRETMEN", kayit("Ogr_Koordinator_Ogretmen"));
    return false;
}

} // namespace nuvri
