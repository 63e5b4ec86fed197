// The handlers of the Form 8 family's layouts.
//
// A group footer is laid out after the record that opens the next group has been fetched, so
// every value a header or footer shows is kept with the record and written when its own band
// is formatted, never straight from fetchData.
#include "students/grades/PuanRaporlari.h"

#include "core/documents/BelgeSorgulari.h"
#include "core/documents/IzgaraBelgesi.h"
#include "core/pickers/GomuluRaporDuzeni.h"
#include "core/settings/IsletmeKarti.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/report/Layout.h"
#include "platform/report/Report.h"
#include "students/grades/PuanHesabi.h"

#include <QDate>

#include <utility>

namespace nuvri {

namespace {

using report::Report;
using report::Section;
using report::SectionKind;

// Field names are plain ASCII literals, so fromLatin1 is enough for them; the values may hold
// Turkish letters and therefore arrive as QString.
void yaz(Report& r, const char* ad, const QString& deger)
{
    BelgeAlaniYaz(r, QString::fromLatin1(ad), deger);
}

// Columns count from 1, so column 1 is index 0. QStringList::value answers an empty string for an
// index outside the list, so a short or cleared row reads as empty cells instead of failing.
QString hucre(const QStringList& satir, int sutun)
{
    return satir.value(sutun - 1);
}

// Called from reportStart, ahead of the first fetchData, so the new group field is in force before
// any record is compared. The page break is only switched on here: with ogrenciBaz false the
// layout keeps its own setting.
void grupAlaniKur(Report& r, const QString& alan, bool ogrenciBaz)
{
    // front() needs at least one group, so a layout without groups is left as it is.
    if (r.layout().groups().empty())
        return;
    report::Group& g = *r.layout().groups().front();
    g.setField(alan);
    if (ogrenciBaz)
        g.setNewPageAfter(true);
}

// Form 8: the list v3 in sort mode 1, a group per workplace and coordinator.
class Act_Puan_BildirimFormu : public report::ReportHandler {
public:
    // Holds a reference, not a copy: the input must outlive the handler, and its list must not
    // change while the report runs, because m_n indexes straight into it.
    explicit Act_Puan_BildirimFormu(const PuanBaskiGirdisi& g) : m_g(g) {}

    void reportStart(Report& r) override
    {
        SabitBilgileriYukle();
        yaz(r, "LBL_BASLIK1", PuanAntetSatiri());
        yaz(r, "LBL_BASLIK2", oturum().gDersYili + QLatin1Char(' ') +
                                  QStringLiteral("MESLEK EĞİTİMİ UYGULAMASI PUAN ÇİZELGESİ"));
        // m_anahtar is not cleared here. m_ilk does that work: it makes the first row start at 1
        // whatever key an earlier run left behind.
        m_n = 0;
        m_sira = 0;
        m_ilk = true;
        m_ogrenciler.yeniCalisma();
    }

    // Returning true ends the records; false hands over one more. The record is only stored in
    // m_kayit here, and format writes it into the bands.
    bool fetchData(Report& r) override
    {
        using namespace puan_liste_sutunu;
        if (m_n >= m_g.liste.size())
            return true;
        // After the increment m_n is the row's number counted from 1, which the per-student key
        // below uses to differ on each row.
        const QStringList& l = m_g.liste.at(m_n++);
        const QString isletme = hucre(l, Isletme);
        const QString ogretmen = hucre(l, Ogretmen);
        const QString anahtar = isletme + QLatin1Char(' ') + ogretmen;
        // Numbers restart whenever the workplace or the coordinator changes, so three rows of one
        // pair followed by two of another count 1, 2, 3, 1, 2. The comparison uses the plain key,
        // not X_ISLETME, so the numbering also runs on when every student has a sheet of his own.
        // It relies on the rows of one pair lying next to each other.
        m_sira = (m_ilk || anahtar != m_anahtar) ? 1 : m_sira + 1;
        m_ilk = false;
        m_anahtar = anahtar;
        // Per student every row is a sheet of its own (header, the row, footer), so a page
        // break follows every student's row.
        r.setField(QStringLiteral("X_ISLETME"),
                   m_g.ogrenciBaz ? anahtar + QLatin1Char('\n') + QString::number(m_n) : anahtar);
        // The record is emptied first, then the workplace, coordinator and branch are filled
        // before the student is looked up: they do not depend on the lookup, and the group header
        // needs the first and last of them.
        m_kayit = {};
        m_kayit.isletme = isletme;
        m_kayit.ogretmen = ogretmen;
        m_kayit.bolumu = hucre(l, Alan) + QLatin1Char('/') + hucre(l, Dal);
        // A student deleted since the listing prints as an empty row, never the previous one's.
        if (m_ogrenciler.dizin().bul(hucre(l, Numara)).bulundu()) {
            m_kayit.no = hucre(l, Numara).trimmed();
            m_kayit.adi = hucre(l, Adi).trimmed();
            m_kayit.soyadi = hucre(l, Soyadi).trimmed();
            m_kayit.sinif = hucre(l, Sinif);
        }
        return false;
    }

    void format(Report& r, Section& s) override
    {
        // Footers are skipped on purpose: when a group footer is formatted, m_kayit already
        // belongs to the next group.
        if (s.kind() != SectionKind::GroupHeader && s.kind() != SectionKind::Detail)
            return;
        // The card follows the workplace name in m_kayit, so the telephone, trainer and
        // representative belong to the same record as the rest of the band.
        const IsletmeKarti& kart = m_kartlar.kart(m_kayit.isletme);
        yaz(r, "FLD_BOLUMU", m_kayit.bolumu);
        yaz(r, "FLD_ISLETME", m_kayit.isletme);
        yaz(r, "FLD_ISL_TEL", kart.gIsletmeTelefon);
        if (s.kind() != SectionKind::Detail)
            return;
        yaz(r, "FLD_SIRA", QString::number(m_sira));
        yaz(r, "FLD_NO", m_kayit.no);
        yaz(r, "FLD_ADI", m_kayit.adi);
        yaz(r, "FLD_SOYADI", m_kayit.soyadi);
        yaz(r, "FLD_SINIFI", m_kayit.sinif);
        // The last three values go out with each detail row rather than with the footer, while
        // m_kayit still holds a row of this group.
        yaz(r, "FLD_OGRETMEN", m_kayit.ogretmen);
        yaz(r, "FLD_EGITICI", kart.gEgitimSorumlusu);
        yaz(r, "FLD_YETKILI", kart.gIsverenVekili);
    }

private:
    // One fetched row, kept as text until its band is formatted.
    struct Kayit {
        QString no, adi, soyadi, sinif, bolumu, isletme, ogretmen;
    };
    const PuanBaskiGirdisi& m_g;
    qsizetype m_n = 0;
    int m_sira = 0;
    bool m_ilk = true;
    QString m_anahtar;
    Kayit m_kayit;
    IsletmeOnbellegi m_kartlar;
    CalismaOgrencileri m_ogrenciler;
};

// The combined Form 8 over Spr1 (BirlesikListeyiHazirla).
class ar_puan_Bildirim_formu : public report::ReportHandler {
public:
    explicit ar_puan_Bildirim_formu(const PuanBaskiGirdisi& g) : m_g(g) {}

    void reportStart(Report& r) override
    {
        SabitBilgileriYukle();
        r.layout().setTitle(QStringLiteral("Puan Bildirim Formu"));
        yaz(r, "LBL_BASLIK1", PuanAntetSatiri());
        QString baslik;
        // first() needs a row, so an empty working list leaves the second heading empty. Otherwise
        // the year (column 8) and the term (column 9) come from the first row and stand for the
        // whole report.
        if (!m_g.spr1.isEmpty()) {
            const QStringList& ilk = m_g.spr1.first();
            baslik = hucre(ilk, 8) + QStringLiteral(" Öğretim Yılı İşletmelerde Meslek Eğitimi ") + QLatin1Char(' ') +
                     hucre(ilk, 9) + QStringLiteral(" Kanaat Dönemi Not Fişi");
        }
        yaz(r, "LBL_BASLIK2", baslik);
        const QString t = m_g.tarih.trimmed();
        // Only a real calendar date is printed, and then as typed apart from outer blanks.
        // One-digit days and months pass by the second pattern; 31 February fails both and leaves
        // the field empty.
        const bool tarihMi = QDate::fromString(t, QStringLiteral("dd.MM.yyyy")).isValid() ||
                             QDate::fromString(t, QStringLiteral("d.M.yyyy")).isValid();
        yaz(r, "FLD_TARIH", tarihMi ? t : QString());
        // The group field must be the one fetchData compares: the student number per student, else
        // the workplace name. Change the two together, or the numbering and the groups part.
        grupAlaniKur(r, m_g.ogrenciBaz ? QStringLiteral("DataOgrNo") : QStringLiteral("DataIsletmeAdi"),
                     m_g.ogrenciBaz);
        m_n = 0;
        // A start value unlike the expected keys makes the first row open a group, even when its
        // own key is empty, so m_sira needs no reset.
        m_onceki = QStringLiteral(".x.");
    }

    bool fetchData(Report& r) override
    {
        if (m_n >= m_g.spr1.size())
            return true;
        const QStringList& s = m_g.spr1.at(m_n++);
        const QString anahtar = m_g.ogrenciBaz ? hucre(s, 1) : hucre(s, 5);
        // The number starts again at 1 with each new key. Rows of one key must be adjacent, or a
        // workplace would be numbered from 1 twice.
        m_sira = anahtar != m_onceki ? 1 : m_sira + 1;
        m_onceki = anahtar;
        r.setField(QStringLiteral("DataSiraNo"), m_sira);
        r.setField(QStringLiteral("DataIsletmeAdi"), hucre(s, 5));
        r.setField(QStringLiteral("DataBolum"), hucre(s, 6));
        r.setField(QStringLiteral("DataIsyeriTelefon"), hucre(s, 11));
        r.setField(QStringLiteral("DataOgrNo"), hucre(s, 1));
        r.setField(QStringLiteral("DataOgrAdi"), hucre(s, 2));
        r.setField(QStringLiteral("DataOgrSoyadi"), hucre(s, 3));
        r.setField(QStringLiteral("DataOgrSinif"), hucre(s, 4));
        m_egitici = hucre(s, 12);
        m_yetkili = hucre(s, 13);
        // Built anew for each row, so no name is carried over from the row before. Every column
        // from 14 to the row's end may hold a teacher, and empty cells are passed over: with 14
        // and 16 filled and 15 empty, the two names follow the label with one space between them.
        m_koordinator = QStringLiteral("Koordinatör Öğretmen:");
        for (int sutun = 14; sutun <= s.size(); ++sutun)
            if (!hucre(s, sutun).isEmpty())
                m_koordinator += QLatin1Char(' ') + hucre(s, sutun);
        return false;
    }

    void format(Report& r, Section& s) override
    {
        // These three texts are not handed over by setField, so they are written by name with each
        // detail row. The other columns reach the layout through the Data fields set in fetchData.
        if (s.kind() != SectionKind::Detail)
            return;
        yaz(r, "FldKoorOgretmen", m_koordinator);
        yaz(r, "FldEgiticiPersonel", m_egitici);
        yaz(r, "FldIsletmeYetkilisi", m_yetkili);
    }

private:
    const PuanBaskiGirdisi& m_g;
    qsizetype m_n = 0;
    int m_sira = 0;
    QString m_onceki;
    QString m_egitici, m_yetkili, m_koordinator;
};

// Form 8/a on A4 or A5 over Spr1 (DonemNotFisiListesiniHazirla).
class ar_donem_not_fisi : public report::ReportHandler {
public:
    explicit ar_donem_not_fisi(const PuanBaskiGirdisi& g) : m_g(g) {}

    void reportStart(Report& r) override
    {
        // The page break argument is false even per student: here only the grouping changes, and
        // paging stays as the A4 or A5 layout has it.
        grupAlaniKur(r, m_g.ogrenciBaz ? QStringLiteral("fld_ogrno") : QStringLiteral("fld_isletme"), false);
        m_n = 0;
        m_anahtar = QStringLiteral(".x.");
    }

    bool fetchData(Report& r) override
    {
        if (m_n >= m_g.spr1.size())
            return true;
        m_satir = m_g.spr1.at(m_n++);
        // Column 12 is the student number and column 17 the workplace key that the groups follow
        // when the report is not per student.
        const QString anahtar = m_g.ogrenciBaz ? hucre(m_satir, 12) : hucre(m_satir, 17);
        if (anahtar != m_anahtar) {
            m_anahtar = anahtar;
            // The signature names are taken from the group's first row and held for all its rows,
            // even if a later row differs. The order here is the order format reads them in:
            // representative, principal, deputy, master, coordinator, from columns 8, 9, 10, 7 and
            // 16.
            m_imzalar = {hucre(m_satir, 8).trimmed(), hucre(m_satir, 9).trimmed(), hucre(m_satir, 10).trimmed(),
                         hucre(m_satir, 7).trimmed(), hucre(m_satir, 16).trimmed()};
        }
        r.setField(QStringLiteral("fld_ogrno"), hucre(m_satir, 12));
        // Carries the group key, so per student this field holds the student number, not a
        // workplace. The printed workplace name comes from column 4 in format.
        r.setField(QStringLiteral("fld_isletme"), anahtar);
        return false;
    }

    void format(Report& r, Section& s) override
    {
        // The header is formatted after the group's first record is fetched, so m_satir is that
        // first row here.
        if (s.kind() == SectionKind::GroupHeader) {
            yaz(r, "FLD_OKUL", hucre(m_satir, 1));
            yaz(r, "FLD_YIL", hucre(m_satir, 2));
            yaz(r, "FLD_DONEM", hucre(m_satir, 3));
            yaz(r, "FLD_DERS", m_g.dersAdi);
            yaz(r, "FLD_ISLETME", hucre(m_satir, 4));
            yaz(r, "FLD_TEL", hucre(m_satir, 5));
            yaz(r, "FLD_EPOSTA", hucre(m_satir, 6));
        } else if (s.kind() == SectionKind::Detail) {
            yaz(r, "FLD_NUMARA_D", hucre(m_satir, 12));
            yaz(r, "FLD_ADSOYAD_D", hucre(m_satir, 13));
            yaz(r, "FLD_ALAN_D", hucre(m_satir, 14));
            yaz(r, "FLD_SINIF_D", hucre(m_satir, 15));
            yaz(r, "FLD_YETKILI", m_imzalar.value(0));
            yaz(r, "FLD_MUDUR", m_imzalar.value(1));
            yaz(r, "FLD_MDYRD", m_imzalar.value(2));
            yaz(r, "FLD_USTA", m_imzalar.value(3));
            yaz(r, "FLD_KOORD", m_imzalar.value(4));
        }
    }

private:
    const PuanBaskiGirdisi& m_g;
    qsizetype m_n = 0;
    QString m_anahtar;
    QStringList m_satir;
    QStringList m_imzalar;
};

// Forms 8/b, 8/c, 8/d and the exam-paper minutes: the list v3 in sort mode 3, a group per
// class, field and branch, each filled up with empty rows to the layout's count.
class SinavCizelgesi : public report::ReportHandler {
public:
    // The students of each group are counted before printing, because the header shows the number
    // before the group's rows have been fetched. anahtar depends on m_belge, which is declared
    // ahead of the map and so is already set.
    SinavCizelgesi(PuanBelgesi belge, const PuanBaskiGirdisi& g) : m_belge(belge), m_g(g)
    {
        for (const QStringList& l : m_g.liste)
            ++m_grupSayilari[anahtar(l)];
    }

    void reportStart(Report& r) override
    {
        using namespace puan_liste_sutunu;
        if (m_belge == PuanBelgesi::SinavSarfTutanagi)
            SabitBilgileriYukle();
        // Set in both directions, so the flag follows ogrenciBaz whatever the layout held before.
        r.layout().detail().setNewPageAfter(m_g.ogrenciBaz);
        const QString yil = oturum().gDersYili;
        switch (m_belge) {
        case PuanBelgesi::Form8b:
        case PuanBelgesi::Form8c:
            yaz(r, "FLD_YIL", yil + QStringLiteral(" ÖĞRETİM YILI"));
            break;
        case PuanBelgesi::Form8d:
            yaz(r, "FLD_YIL", yil);
            yaz(r, "FLD_TARIH", m_g.tarih);
            yaz(r, "FLD_MUDUR", m_g.okulMuduru);
            yaz(r, "FLD_KOORD_MUDUR", m_g.koordMudurYard);
            yaz(r, "FLD_BOLUM_SEFI", QString());
            break;
        // Of the documents PuanRaporIsleyicisi sends to this class, only the exam-paper minutes
        // arrive here.
        default:
            yaz(r, "LBL_BASLIK1", PuanAntetSatiri());
            yaz(r, "LBL_BASLIK2", yil + QLatin1Char(' ') + QStringLiteral("EĞİTİM ÖĞRETİM YILI"));
            yaz(r, "FLD_DERSADI", m_g.dersAdi);
            break;
        }
        yaz(r, "FLD_DERS", m_g.dersAdi);
        yaz(r, "FLD_BASKAN", m_g.komisyonBaskani);
        yaz(r, "FLD_BASKAN_GOREV", m_g.komisyonGorevi);
        const OnayBilgileri& o = m_g.onay;
        // Names and duties alternate in OnayBilgileri, hence the step of two: for i = 2 the fields
        // FLD_UYE3 and FLD_UYE3_GOREV take the entries at Uye1 + 4 and Uye1Gorev + 4.
        for (int i = 0; i < 5; ++i) {
            BelgeAlaniYaz(r, QStringLiteral("FLD_UYE%1").arg(i + 1), o[static_cast<size_t>(Uye1 + 2 * i)]);
            BelgeAlaniYaz(r, QStringLiteral("FLD_UYE%1_GOREV").arg(i + 1), o[static_cast<size_t>(Uye1Gorev + 2 * i)]);
        }
        yaz(r, "FLD_TEMSILCI", o[IsyeriTemsilcisi]);
        yaz(r, "FLD_TEMSILCI_GOREV", o[IsyeriTemsilcisiGorev]);
        m_n = 0;
        m_c = 0;
        m_k = QStringLiteral(".x.");
    }

    // Each call gives either the next student or one empty row. With 30 rows per group and 28
    // students, calls 29 and 30 give empty rows and the next call opens the following group. A
    // group already at or above the count gets no empty rows, so 35 students print as 35 rows.
    bool fetchData(Report& r) override
    {
        const int satirSayisi = SinavGrubuSatiri(m_belge);
        // Without this test an empty list would fall into the filling below and print a group of
        // empty rows.
        if (m_g.liste.isEmpty())
            return true;
        // The last group has no following key to trigger its filling, so it is filled here once
        // the students are used up.
        if (m_n >= m_g.liste.size()) {
            if (m_c >= satirSayisi)
                return true;
            bosSatir();
            return false;
        }
        const QStringList& l = m_g.liste.at(m_n);
        const QString k = anahtar(l);
        if (k != m_k) {
            // The waiting student stays at m_n, which an empty row does not advance, and the group
            // field keeps its old value, so the empty rows still belong to the old group. The
            // start value marks that no group is open yet.
            if (m_k != QLatin1String(".x.") && m_c < satirSayisi) {
                bosSatir();
                return false;
            }
            m_k = k;
            r.setField(grupAlani(), k);
            m_c = 0;
            m_grup = {hucre(l, puan_liste_sutunu::Sinif),
                      hucre(l, puan_liste_sutunu::Alan) + QStringLiteral(" / ") + hucre(l, puan_liste_sutunu::Dal),
                      m_grupSayilari.value(k)};
        }
        ++m_c;
        m_satir = {QString::number(m_c), hucre(l, puan_liste_sutunu::Numara).trimmed(),
                   hucre(l, puan_liste_sutunu::Adi).trimmed() + QLatin1Char(' ') + hucre(l, puan_liste_sutunu::Soyadi).trimmed()};
        // The grade row is found by position, so puanlar must be in the same order as liste. A
        // missing row gives empty cells.
        m_puanlar = m_belge == PuanBelgesi::Form8c ? m_g.puanlar.value(m_n) : QStringList();
        ++m_n;
        return false;
    }

    void format(Report& r, Section& s) override
    {
        if (s.kind() == SectionKind::GroupHeader) {
            // m_grup changes only when a group opens; empty rows leave it alone. Its count holds
            // students only, without the filling.
            yaz(r, "FLD_SINIF", m_grup.sinif);
            yaz(r, "FLD_ALANDAL", m_grup.alanDal);
            if (m_belge == PuanBelgesi::SinavSarfTutanagi)
                yaz(r, "FLD_KATILIM", QStringLiteral("Yapılan Sınava (") + QString::number(m_grup.ogrenci) +
                                          QStringLiteral(") öğrenci katılmış ve ") +
                                          QStringLiteral("(...............) adet kağıt alınmıştır."));
            return;
        }
        if (s.kind() != SectionKind::Detail)
            return;
        // An empty row has no entries, so all three fields are overwritten with empty text, the
        // running number included.
        yaz(r, "FLD_SIRA", m_satir.value(0));
        yaz(r, "FLD_NO", m_satir.value(1));
        yaz(r, "FLD_ADSOYAD", m_satir.value(2));
        if (m_belge == PuanBelgesi::Form8c) {
            using namespace puan_sutunu;
            static const std::pair<const char*, int> hucreler[] = {
                {"FLD_A", BeceriA},   {"FLD_B", BeceriB},  {"FLD_C", DosyaC},
                {"FLD_D", DosyaD},    {"FLD_TOPLAM", Toplam}, {"FLD_D1", Donem1},
                {"FLD_D2", Donem2},   {"FLD_YS", IsletmeYilSonu}, {"FLD_RAKAM", YilSonu}};
            for (const auto& [ad, sutun] : hucreler)
                yaz(r, ad, hucre(m_puanlar, sutun));
        }
    }

private:
    // The order of the parts matches the group field grupAlani names: field, branch, class for
    // Form 8/b, and class, field, branch for the others. Equal keys must be adjacent in the list;
    // a group split in two would be filled twice, each part showing the count of both.
    QString anahtar(const QStringList& l) const
    {
        using namespace puan_liste_sutunu;
        if (m_belge == PuanBelgesi::Form8b)
            return hucre(l, Alan) + hucre(l, Dal) + hucre(l, Sinif);
        return hucre(l, Sinif) + hucre(l, Alan) + hucre(l, Dal);
    }
    QString grupAlani() const
    {
        return m_belge == PuanBelgesi::Form8b ? QStringLiteral("fld_bolum_Sinif") : QStringLiteral("fld_sinif_Bolum");
    }
    // Counts towards the group's rows but clears the last student's texts and grades, which would
    // otherwise print again.
    void bosSatir()
    {
        ++m_c;
        m_satir.clear();
        m_puanlar.clear();
    }

    struct Grup {
        QString sinif, alanDal;
        int ogrenci = 0;
    };
    PuanBelgesi m_belge;
    const PuanBaskiGirdisi& m_g;
    QHash<QString, int> m_grupSayilari;
    qsizetype m_n = 0;
    int m_c = 0;
    QString m_k;
    Grup m_grup;
    QStringList m_satir;
    QStringList m_puanlar;
};

} // namespace

int SinavGrubuSatiri(PuanBelgesi belge)
{
    // The default serves Form 8/c and the minutes; documents outside SinavCizelgesi do not use the
    // number.
    switch (belge) {
    case PuanBelgesi::Form8b:
        return 32;
    case PuanBelgesi::Form8d:
        return 31;
    default:
        return 30;
    }
}

PuanBelgeTanimi PuanBelgeTanimiAl(PuanBelgesi belge)
{
    using H = PuanBelgeTanimi::Hazirlik;
    // The values follow the member order: sort mode, preparation, layout name, export title, needs
    // the working list, needs the student list. Form 8/a on A4 and A5 differ only in the layout
    // name.
    switch (belge) {
    case PuanBelgesi::PuanBildirimFormu:
        return {1, H::Yok, QStringLiteral("Act_Puan_BildirimFormu"), QStringLiteral("PUAN_BILDIRIM_FORMU"), false, false};
    case PuanBelgesi::Birlesik:
        return {1, H::Birlesik, QStringLiteral("ar_puan_Bildirim_formu"), QStringLiteral("Puan Bildirim Formu"), true, false};
    case PuanBelgesi::Form8a:
        return {4, H::DonemNotFisi, QStringLiteral("ar_donem_not_fisi"), QString(), true, false};
    case PuanBelgesi::Form8aA5:
        return {4, H::DonemNotFisi, QStringLiteral("ar_donem_not_fisi_A5"), QString(), true, false};
    case PuanBelgesi::Form8b:
        return {3, H::Yok, QStringLiteral("ar_BeceriDegerlendirme"), QString(), false, true};
    case PuanBelgesi::Form8c:
        return {3, H::PuanTablosu, QStringLiteral("ar_BeceriSinavNot"), QString(), false, true};
    case PuanBelgesi::Form8d:
        return {3, H::Yok, QStringLiteral("ar_Form8_D"), QString(), false, true};
    case PuanBelgesi::SinavSarfTutanagi:
        return {3, H::Yok, QStringLiteral("ar_SinavSarfTutanagi"), QString(), false, true};
    }
    return {};
}

std::unique_ptr<report::ReportHandler> PuanRaporIsleyicisi(PuanBelgesi belge, const PuanBaskiGirdisi& girdi)
{
    // Both sizes of Form 8/a share one handler. A new document without a case of its own would be
    // taken for an exam paper.
    switch (belge) {
    case PuanBelgesi::PuanBildirimFormu:
        return std::make_unique<Act_Puan_BildirimFormu>(girdi);
    case PuanBelgesi::Birlesik:
        return std::make_unique<ar_puan_Bildirim_formu>(girdi);
    case PuanBelgesi::Form8a:
    case PuanBelgesi::Form8aA5:
        return std::make_unique<ar_donem_not_fisi>(girdi);
    default:
        return std::make_unique<SinavCizelgesi>(belge, girdi);
    }
}

namespace {

bool yazdirilir(PuanBelgesi belge, const PuanBaskiGirdisi& girdi)
{
    const PuanBelgeTanimi tanim = PuanBelgeTanimiAl(belge);
    // A list counts only when the document asks for it: Form 8 asks for neither and is always
    // printed, while Form 8/a with an empty working list gives no pages even if students are
    // listed.
    return !(tanim.calismaListesiGerekir && girdi.spr1.isEmpty()) && !(tanim.listeGerekir && girdi.liste.isEmpty());
}

} // namespace

report::Layout PuanBelgesiDuzeni(PuanBelgesi belge)
{
    return GomuluRaporDuzeni(QStringLiteral("students"), PuanBelgeTanimiAl(belge).duzen);
}

// The layout is taken by value because the handlers alter it in reportStart (group field, page
// breaks, title), so each run needs one of its own.
report::Document PuanBelgesiSayfalari(PuanBelgesi belge, const PuanBaskiGirdisi& girdi, report::Layout duzen)
{
    if (!yazdirilir(belge, girdi))
        return {};
    // The report gets a bare pointer, so the handler is declared first and is destroyed after the
    // report.
    std::unique_ptr<report::ReportHandler> isleyici = PuanRaporIsleyicisi(belge, girdi);
    report::Report rapor(std::move(duzen), isleyici.get());
    return rapor.run();
}

report::Document PuanBelgesiSayfalari(PuanBelgesi belge, const PuanBaskiGirdisi& girdi)
{
    // Tested before the layout is loaded, so a document with nothing to print costs no loading.
    // The overload called below tests again for callers that bring their own layout.
    if (!yazdirilir(belge, girdi))
        return {};
    return PuanBelgesiSayfalari(belge, girdi, PuanBelgesiDuzeni(belge));
}

} // namespace nuvri
