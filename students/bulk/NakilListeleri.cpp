// The transfer lists.
#include "students/bulk/NakilListeleri.h"

#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/report/Layout.h"
#include "platform/report/Report.h"

#include <QRegularExpression>

#include <utility>

namespace nuvri {

namespace {

// A stored job date: eight digits "ddmmyyyy" shown "dd.mm.yyyy", any other text as it stands
// ("1.9.2024" is eight characters too, and stays as it is).
QString isTarihi(const QVariant& deger)
{
    // "01092024" becomes "01.09.2024": two digits, two digits, then the rest from position 4. The
    // pattern is anchored at both ends, so a longer text that merely contains eight digits is not
    // split.
    const QString t = NullTrim(deger);
    static const QRegularExpression sekizRakam(QStringLiteral("^\\d{8}$"));
    if (!sekizRakam.match(t).hasMatch())
        return t;
    return t.left(2) + u'.' + t.mid(2, 2) + u'.' + t.mid(4);
}

} // namespace

QList<NakilSatiri> NakilListesi(NakilYonu yon)
{
    // Both queries return nine columns in the same positions, so one loop can fill the rows of
    // either direction. The class comes from the transfer record for incoming students but from
    // the student record for outgoing ones, so an outgoing row without a matching student has no
    // class.
    const bool gelen = yon == NakilYonu::Gelen;
    const QString sql =
        gelen ? QStringLiteral("SELECT o.Ogr_Numarasi, n.Adi, n.Soyadi, n.Sinifi, n.Kabul_Tarihi, "
                               "n.Geldigi_Okul, "
                               "n.Nakil_Durumu, o.Ogr_calistigi_ise_giris_tarihi, "
                               "o.Ogr_calistigi_isden_ayrilis_tarihi FROM NakilGelen n "
                               "LEFT JOIN OgrenciBilgisi o ON o.Ogr_Mernis = n.TC_Kimlik_No ORDER "
                               "BY n.rowid, o.rowid")
              : QStringLiteral(
                    "SELECT o.Ogr_Numarasi, n.Adi, n.Soyadi, o.Ogr_Sinif, n.Basvuru_Tarihi, "
                    "n.Gittigi_Okul, n.Nakil_Durumu, o.Ogr_calistigi_ise_giris_tarihi, "
                    "o.Ogr_calistigi_isden_ayrilis_tarihi FROM NakilGiden n "
                    "LEFT JOIN OgrenciBilgisi o ON o.Ogr_Mernis = n.TC_Kimlik_No ORDER BY n.rowid, "
                    "o.rowid");
    QList<NakilSatiri> liste;
    for (const QVariantList& r : ogrenciDb().rows(sql)) {
        NakilSatiri s;
        // The empty fifth cell shifts what follows: query columns 4 to 8 land in cells 5 to 9. The
        // first cell comes from the joined student and is empty when the TC number matched nobody,
        // which is what kayitli() tests.
        s.hucreler = {NullTrim(r.value(0)),
                      NullTrim(r.value(1)),
                      NullTrim(r.value(2)),
                      NullTrim(r.value(3)),
                      QString(),
                      NullTrim(r.value(4)),
                      NullTrim(r.value(5)),
                      NullTrim(r.value(6)),
                      isTarihi(r.value(7)),
                      isTarihi(r.value(8))};
        liste.append(std::move(s));
    }
    return liste;
}

NakilListesiRaporu::NakilListesiRaporu(NakilYonu yon, QList<NakilSatiri> satirlar)
    : m_yon(yon), m_satirlar(std::move(satirlar))
{
}

QString NakilListesiRaporu::duzenAdi(NakilYonu yon)
{
    return yon == NakilYonu::Gelen ? QStringLiteral("act_Nakilgelen")
                                   : QStringLiteral("Act_NakilGiden");
}

void NakilListesiRaporu::reportStart(report::Report&)
{
    // Starts again at the first row, so the same object can run the report more than once.
    m_sonraki = 0;
}

bool NakilListesiRaporu::fetchData(report::Report& rapor)
{
    // True tells the report that the rows are used up; false means a row has been placed in the
    // controls.
    if (m_sonraki >= m_satirlar.size())
        return true;
    // The index moves on here, so from now on m_sonraki is the count of rows handed out, which
    // format() uses for its page breaks.
    const QStringList& h = m_satirlar.at(m_sonraki++).hucreler;
    const bool gelen = m_yon == NakilYonu::Gelen;
    // Pairs each layout control with its cell index. The two directions name the date and school
    // controls differently, and cell 7, the transfer status, is not printed.
    const std::pair<const char*, int> alanlar[] = {
        {"fld_ogrencino", 0},
        {"fld_ad", 1},
        {"fld_soyad", 2},
        {"fld_sinif", 3},
        {"fld_aciklama", 4},
        {gelen ? "fld_kabultarih" : "fld_basvurutarih", 5},
        {gelen ? "fld_geldigiokul" : "fld_gittigiokul", 6},
        {"fld_isegiris", 8},
        {"fld_istencikis", 9},
    };
    // A control that the layout lacks is passed over.
    for (const auto& [ad, sutun] : alanlar)
        if (report::Control* c = rapor.control(QString::fromLatin1(ad)))
            c->setValue(h.value(sutun).trimmed());
    return false;
}

void NakilListesiRaporu::format(report::Report&, report::Section& bolum)
{
    // A page holds fifteen lines: the fifteenth of a page is followed by a break when more follow.
    if (bolum.kind() == report::SectionKind::Detail)
        bolum.setNewPageAfter(m_sonraki % kSayfaSatiri == 0 && m_sonraki < m_satirlar.size());
}

} // namespace nuvri
