// The faulty student records list.
#include "students/bulk/Act_Hatali_Kayitlar.h"

#include "platform/report/Report.h"
#include "students/bulk/OgrenciBilgiKontrol.h"

#include <utility>

namespace nuvri {

namespace {

// A value, or a centred "---" in its place; the underline marks a failed check of a value.
void yaz(report::Report& rapor, const char* alan, const QString& deger, bool bosIsaretli,
         bool alti = false)
{
    // A layout without this field is allowed; the value is then skipped.
    report::Control* c = rapor.control(QString::fromLatin1(alan));
    if (!c)
        return;
    const bool bos = deger.isEmpty();
    c->setValue(bos && bosIsaretli ? QStringLiteral("---") : deger);
    // Alignment and underline are set on every call, not only when they are special, since the
    // control serves one line after another and would otherwise keep the last line's centring or
    // underline.
    c->setHAlign(bos && bosIsaretli ? report::HAlign::Center : report::HAlign::Left);
    c->font().underline = alti && !bos;
}

} // namespace

Act_Hatali_Kayitlar::Act_Hatali_Kayitlar(QList<HataliKayitSatiri> satirlar, bool okulSgkTarihleri)
    : m_satirlar(std::move(satirlar)), m_okulSgkTarihleri(okulSgkTarihleri)
{
}

void Act_Hatali_Kayitlar::reportStart(report::Report& rapor)
{
    // Both counters start again, so a second run of the same report prints from the first row with
    // number 1.
    m_sonraki = 0;
    m_sira = 0;
    if (m_okulSgkTarihleri) {
        if (report::Control* c = rapor.control(QStringLiteral("LBL_1")))
            c->setText(QStringLiteral("SGK Başlama Tarihi"));
        if (report::Control* c = rapor.control(QStringLiteral("LBL_2")))
            c->setText(QStringLiteral("SGK Bitiş Tarihi"));
    }
}

// Fills one line per call and returns true once no row is left. With "X" in rows 2 and 5 only, the
// first call prints row 2 as number 1, the second prints row 5 as number 2, and the third ends the
// report.
bool Act_Hatali_Kayitlar::fetchData(report::Report& rapor)
{
    using namespace kontrol;
    // value() gives an empty string for a missing cell, so a row that is too short is passed over
    // as not faulty.
    while (m_sonraki < m_satirlar.size() &&
           m_satirlar.at(m_sonraki).hucreler.value(Hatali - 1).trimmed() != u"X")
        ++m_sonraki;
    if (m_sonraki >= m_satirlar.size())
        return true;
    // Moves past the row now, so the next call goes on behind it.
    const HataliKayitSatiri& s = m_satirlar.at(m_sonraki++);
    const auto hucre = [&s](int sutun) { return s.hucreler.value(sutun - 1).trimmed(); };
    yaz(rapor, "TXT_SIRA", QString::number(++m_sira), false);
    yaz(rapor, "TXT_OGRNO", hucre(Numara), false);
    yaz(rapor, "TXT_ADSOYAD", (hucre(Adi) + u' ' + hucre(Soyadi)).trimmed(), false);
    yaz(rapor, "TXT_CNS", hucre(Cinsiyet), false);
    yaz(rapor, "TXT_BOLUM", hucre(Alan), true, s.isaretli.contains(Alan));
    yaz(rapor, "TXT_SINIF", hucre(Sinif), true);
    yaz(rapor, "TXT_SEVIYE", hucre(Seviye), true);
    yaz(rapor, "TXT_ISLETME", hucre(Isletme), true, s.isaretli.contains(Isletme));
    yaz(rapor, "TXT_TARIH", hucre(Giris), true);
    yaz(rapor, "TXT_TARIH_CIKIS", hucre(Cikis), false);
    return false;
}

} // namespace nuvri
