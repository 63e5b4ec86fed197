// The declaration desk: what its buttons do, as calls into the logic beside it.
#include "insurance/declaration/Frm_SGK_XML_Olusturma.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/MoneyHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/lib/TextHelpers.h"
#include "core/pickers/FrmAySecimi.h"
#include "core/report/RaporOnizleme.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OgrenciBildirimleri.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "insurance/SgkKodlari.h"
#include "insurance/declaration/BeyannameAyarlari.h"
#include "insurance/declaration/EksikBilgiRaporu.h"
#include "insurance/declaration/OgrenciSayilari.h"
#include "insurance/statustools/SgkKontrolListeleri.h"
#include "insurance/statustools/SgkRaporDuzenleri.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/LayoutLoader.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace nuvri {

namespace {

const QColor kKirmizi(255, 0, 0);

// Tests the form only: 11 characters after trimming, all of them ASCII digits. The check digits
// are not verified, so a mistyped number of the right length passes.
bool tcGecerli(const QString& tc)
{
    const QString t = tc.trimmed();
    if (t.size() != 11)
        return false;
    return std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

void hataGoster(const QString& neYapilamadi, const db::Error& e)
{
    ui::messageBox(neYapilamadi + QStringLiteral("\n") + e.message(), ui::Buttons::Ok, ui::Icon::Critical,
                   QStringLiteral("Uyarı"));
}

// The Turkish locale writes a decimal comma, and six significant digits hide the float's rounding
// noise: 1.2f, which widens to about 1.2000000477, is shown as "1,2".
QString oranMetni(float oran)
{
    return QLocale(QLocale::Turkish, QLocale::Turkey).toString(static_cast<double>(oran), 'g', 6);
}

// The report and the preview both point to `isleyici`, which belongs to the caller and must live
// until this returns. A layout error becomes a message box.
void onizle(QWidget* sahip, const QString& duzen, report::ReportHandler& isleyici, const QString& dosyaAdi)
{
    try {
        report::Report rapor(SgkRaporDuzeni(duzen), &isleyici);
        RaporuOnizle(rapor, &isleyici, dosyaAdi, sahip);
    } catch (const report::LayoutError& hata) {
        ui::messageBox(QStringLiteral("Rapor hazırlanamadı.\n") + hata.text(), ui::Buttons::Ok, ui::Icon::Critical,
                       QStringLiteral("Uyarı"));
    }
}

// Blank rows are kept too, so list index r - 1 always stands for grid row r; HataSil relies on
// that to find the rows to delete. Column k likewise sits at index k - 1.
QList<QStringList> izgaraSatirlari(const grid::SpreadGrid& g, int kolonSayisi)
{
    QList<QStringList> satirlar;
    for (int r = 1; r <= g.maxRows(); ++r) {
        QStringList s;
        for (int k = 1; k <= kolonSayisi; ++k)
            s << g.text(r, k);
        satirlar << s;
    }
    return satirlar;
}

} // namespace

// --- opening ----------------------------------------------------------------------------------------

void Frm_SGK_XML_Olusturma::Form_Load()
{
    m_hata->setMaxRows(0);
    FormuOrtala(this);
    m_bilgiMetin->clear();
    m_bilgiTarih->setText(QStringLiteral("__.__.____"));
    // Opened before the steps below that read from it. Cikis and reject are the two ways out that
    // close it again.
    VeritabaniAc();
    // Stays raised until the last line of the load. SiniflariListele, called on the way, puts back
    // the value it found and so does not lower it early.
    m_yukleniyor = true;
    m_sekmeler->setCurrentIndex(0);
    m_hesapModu.clear();

    const OturumBilgisi& o = oturum();
    m_ayKod->setText(QString::number(o.gIslemAyi));
    m_yil->setText(QString::number(o.gIslemYili));
    m_secilenAy->setText(QString::number(o.gIslemYili) + u' ' + AyAdi(o.gIslemAyi));

    KontrolTuruSec(0);
    const KurumAyarlari& k = kurumAyarlari();
    m_oncekiAy->setChecked(k.gCalismaAraligi != 0);
    // Hiding the box is enough to switch the option off: secim() ignores its tick while it is
    // hidden.
    if (k.gIsletmeGunlerindeSigortaVar == 1) {
        m_eksikGunEtiketi->hide();
        m_sadeceIzinli->hide();
        m_eksikGunNedeni->hide();
    }
    // A read error leaves the school list empty and the load goes on. With no school ticked, the
    // later steps get an empty school list.
    try {
        m_kurum->setMaxRows(0);
        for (const OkulSatiri& okul : KurumlariListele(kurumDb(), o.gDersYili, o.gOkulNo)) {
            const int r = m_kurum->maxRows() + 1;
            m_kurum->setMaxRows(r);
            m_kurum->setText(r, 1, okul.isaretli ? QStringLiteral("1") : QStringLiteral("0"));
            m_kurum->setText(r, 2, okul.okulAdi);
            m_kurum->setText(r, 3, okul.okulNo);
        }
    } catch (const db::Error& e) {
        hataGoster(QStringLiteral("Okul listesi okunamadı."), e);
    }
    // Must come before SiniflariListele, which reads the ticks of this grid to decide which
    // classes to list.
    BelgeTuruDuzeniYukle(*m_belgeTuru);
    SecimListeleriniDoldur();
    // The stored accrual letter is shown, so that the next save keeps it.
    const QString tahakkuk = TahakkukNedeniOku();
    // A stored value outside the fixed choices is added as a further entry, so the findText below
    // cannot miss. This has to follow SecimListeleriniDoldur, which clears the box and would drop
    // the added entry.
    if (m_tahakkuk->findText(tahakkuk) < 0)
        m_tahakkuk->addItem(tahakkuk);
    m_tahakkuk->setCurrentIndex(m_tahakkuk->findText(tahakkuk));
    SiniflariListele();
    m_yukleniyor = true;
    // Row 0 is the heading row. Month 1 goes to column 3, the same shift by two that
    // OgrenciSayilariniHesapla uses for the counts.
    const DonemAyTablosu& aylar = donemAyTablosu();
    for (int ay = 1; ay <= DonemAyTablosu::kAySayisi; ++ay)
        m_sayim->setText(0, ay + 2, QString::number(aylar.gYilKodu[ay]) + u' ' + aylar.gAyAdi[ay]);
    SekmeleriTemizle();
    m_yukleniyor = false;
}

void Frm_SGK_XML_Olusturma::SecimListeleriniDoldur()
{
    m_ilkKisi->setText(IlkSayfaKisiSayisiOku());
    m_mahiyet->clear();
    m_mahiyet->addItems({QStringLiteral("ASIL"), QStringLiteral("EK"), QStringLiteral("İptal")});
    m_mahiyet->setCurrentIndex(0);
    m_tahakkuk->clear();
    m_tahakkuk->addItems({QString(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("D")});
    // Index 1 is "A", after the blank entry. During the load it holds only until Form_Load puts
    // the stored letter in its place.
    m_tahakkuk->setCurrentIndex(1);
    m_cikisNedeni->clear();
    m_cikisNedeni->addItems(IstenCikisNedenleri());
    m_cikisNedeni->setCurrentIndex(VarsayilanCikisNedeniSirasi(oturum().gProgramYolu));
    m_eksikGunNedeni->clear();
    m_eksikGunNedeni->addItems(EksikGunNedenleri());
    // Indexes count from 0, so this is the thirteenth reason. With a shorter list the box would
    // have no selection, and secim() would send index 0.
    m_eksikGunNedeni->setCurrentIndex(12);
    // Sets the starting state only: the reason and its label are usable when the box for students
    // on leave only is ticked.
    m_eksikGunEtiketi->setEnabled(m_sadeceIzinli->isChecked());
    m_eksikGunNedeni->setEnabled(m_sadeceIzinli->isChecked());
    for (grid::SpreadGrid* g : m_ogrenci)
        g->setMaxRows(0);
}

void Frm_SGK_XML_Olusturma::SiniflariListele()
{
    // The old value is kept and put back at the end, so a call made during the load does not end
    // the loading state for its caller.
    const bool oncekiYukleniyor = m_yukleniyor;
    m_yukleniyor = true;
    const auto isaretli = [this](int r) { return m_belgeTuru->text(r, 1).trimmed() == u"1"; };
    // The six type rows fall into two groups, rows 1 and 2 against rows 3 to 6. One ticked row is
    // enough to ask for the classes of its group; with none ticked the class grid is just emptied.
    const bool cirak = isaretli(1) || isaretli(2);
    const bool diger = isaretli(3) || isaretli(4) || isaretli(5) || isaretli(6);
    m_sinif->setMaxRows(0);
    if (cirak || diger) {
        SinifListesi liste;
        try {
            liste = SigortaKoluSiniflariniListele(isaretliOkullar(), cirak, diger, sgkBelgeler().SeciliBelgeTuru);
        } catch (const db::Error& e) {
            // `liste` is still empty after a read error, so the grid below gets no rows.
            hataGoster(QStringLiteral("Sınıflar okunamadı."), e);
        }
        m_sinif->setMaxRows(static_cast<int>(liste.satirlar.size()));
        for (int r = 1; r <= liste.satirlar.size(); ++r) {
            const SigortaSinifSatiri& s = liste.satirlar.at(r - 1);
            // Every listed class starts ticked; a new listing discards the ticks the user had
            // changed.
            m_sinif->setText(r, 1, QStringLiteral("1"));
            m_sinif->setText(r, 2, s.sinifKodu);
            m_sinif->setText(r, 3, s.kolMetni);
            m_sinif->setText(r, 4, QString::number(s.sigortaKolu));
            if (liste.cakisanKodlar.contains(s.sinifKodu))
                m_sinif->setCellForeColor(r, 2, kKirmizi);
        }
        // OgrencileriGoster and SayilariKontrolEt refuse to run while this is false. On a clash
        // the tabs are emptied as well, so figures worked out from an earlier class list do not
        // stay on screen.
        m_sinifKontrolTamam = liste.tutarli();
        if (!m_sinifKontrolTamam) {
            SekmeleriTemizle();
            ui::messageBox(SinifCakismasiMesaji(), ui::Buttons::Ok, ui::Icon::None, QStringLiteral("UYARI"));
        }
    }
    m_sinif->update();
    m_yukleniyor = oncekiYukleniyor;
}

// Resets the shared totals together with the grids, so the two stay in step. A run needs this
// first because satirlariEkle and hatalariEkle append: without it a second run would show each
// student twice.
void Frm_SGK_XML_Olusturma::SekmeleriTemizle()
{
    sgkBelgeler().sifirla();
    static const QStringList basliklar{QStringLiteral("Tümü"), QStringLiteral("07"), QStringLiteral("42"),
                                       QStringLiteral("49"), QStringLiteral("50"), QStringLiteral("22"),
                                       QStringLiteral("43")};
    // Seven tabs, 0 for all types and 1 to 6 for one type each. The heading list needs an entry
    // for each of them; a tab loses its student count here until sekmeBasligi writes it again.
    for (int i = 0; i <= 6; ++i) {
        m_ogrenci[i]->setMaxRows(0);
        m_sekmeler->setTabText(i, basliklar.at(i));
    }
    m_hata->setMaxRows(0);
    m_sekmeler->setCurrentIndex(0);
}

// --- the month run ----------------------------------------------------------------------------------

QStringList Frm_SGK_XML_Olusturma::isaretliOkullar() const
{
    // Ticks are stored as the text "1" in column 1; column 3 holds the school number that
    // Form_Load wrote there.
    QStringList okullar;
    for (int r = 1; r <= m_kurum->maxRows(); ++r)
        if (m_kurum->text(r, 1).trimmed() == u"1")
            okullar << m_kurum->text(r, 3);
    return okullar;
}

BeyannameSecimi Frm_SGK_XML_Olusturma::secim() const
{
    BeyannameSecimi s;
    s.okulNolari = isaretliOkullar();
    // Unticked classes go along too, with their flag false, so the calculation sees the whole list
    // and not only the chosen part.
    for (int r = 1; r <= m_sinif->maxRows(); ++r)
        s.siniflar.append({m_sinif->text(r, 1).trimmed() == u"1", m_sinif->text(r, 2).trimmed(), m_sinif->text(r, 3),
                           m_sinif->text(r, 4).toInt()});
    // The modes "Ö" and "ÖS" both read the month back as stored; "S" and the empty mode compute
    // it.
    s.kayitliOku = m_hesapModu.startsWith(u'Ö');
    // isVisibleTo asks whether the box itself is hidden within the form, so a tick left on a box
    // that Form_Load hid does not count.
    s.sadeceIzinliEksikGun = m_sadeceIzinli->isChecked() && m_sadeceIzinli->isVisibleTo(this);
    // A combo box without a selection gives -1; max turns that into the first entry.
    s.eksikGunNedeniSirasi = std::max(0, m_eksikGunNedeni->currentIndex());
    s.istenCikisNedeniSirasi = std::max(0, m_cikisNedeni->currentIndex());
    return s;
}

void Frm_SGK_XML_Olusturma::satirlariEkle(grid::SpreadGrid& izgara, const QList<QStringList>& satirlar)
{
    using namespace beyanname::kolon;
    // Writing starts below the rows already there. This is how tab 0 collects the students of each
    // type in turn.
    int r = izgara.maxRows();
    izgara.setMaxRows(r + static_cast<int>(satirlar.size()));
    for (const QStringList& s : satirlar) {
        ++r;
        // value() gives an empty string past the end of a short row, where at() would be an
        // invalid access.
        for (int k = 1; k <= Sayi; ++k)
            izgara.setText(r, k, s.value(k - 1));
        // Faulty cells are only marked. The row stays in the grid and is counted in the tab
        // heading like the others.
        if (!tcGecerli(s.value(TcKimlikNo - 1)))
            izgara.setCellBackColor(r, TcKimlikNo, kKirmizi);
        for (int k : {Adi, Soyadi})
            if (s.value(k - 1).trimmed().isEmpty())
                izgara.setCellBackColor(r, k, kKirmizi);
    }
}

void Frm_SGK_XML_Olusturma::hatalariEkle(const QList<QStringList>& satirlar)
{
    using namespace hesaplanamayan::kolon;
    // Appends, so the rows of several types and the students without a class add up in one grid.
    int r = m_hata->maxRows();
    m_hata->setMaxRows(r + static_cast<int>(satirlar.size()));
    for (const QStringList& s : satirlar) {
        ++r;
        for (int k = 1; k <= Sayi; ++k)
            m_hata->setText(r, k, s.value(k - 1));
        // The reason is often longer than its column (the wage grid to fill comes last): the
        // cell's tip holds it whole.
        m_hata->setCellNote(r, Aciklama, s.value(Aciklama - 1));
        // An empty class field marks a student without a class; the reason is shown in red to set
        // these rows apart.
        if (s.value(Sinif - 1).trimmed().isEmpty())
            m_hata->setCellForeColor(r, Aciklama, kKirmizi);
    }
    m_hataSayisi->setText(QString::number(m_hata->maxRows()));
}

// For tabs 1 to 6 the type code comes from the shared selection and not from `i`, so this must run
// while type i is still the selected one. With type "07" and 25 rows the heading reads "07
// (Öğrenci Sayısı = 25 )"; an empty tab shows the code alone.
void Frm_SGK_XML_Olusturma::sekmeBasligi(int i)
{
    QString baslik = i == 0 ? QStringLiteral("Tümü") : sgkBelgeler().SeciliBelgeTuru;
    if (m_ogrenci[i]->maxRows() > 0)
        baslik += QStringLiteral(" (Öğrenci Sayısı = %1 )").arg(m_ogrenci[i]->maxRows());
    m_sekmeler->setTabText(i, baslik);
}

void Frm_SGK_XML_Olusturma::OgrencileriGoster()
{
    // The month is not computed while a class clash stands. The tabs are emptied too, so that no
    // older result looks like the answer to this click.
    if (!m_sinifKontrolTamam) {
        SekmeleriTemizle();
        ui::messageBox(SinifCakismasiMesaji(QStringLiteral("HESAPLAMA YAPAMAZSINIZ.")), ui::Buttons::Ok, ui::Icon::None,
                       QStringLiteral("UYARI"));
        m_sinif->update();
        return;
    }
    const bool kayitli = m_sayimYapiliyor; // after the count control the month is read back
    QStringList atlanan;
    {
        // The inner block ends the busy cursor before the messages further down ask for the user's
        // attention.
        ui::BusyCursor kum;
        // Set before the loop because secim() derives from it whether the month is computed or
        // read back.
        m_hesapModu = kayitli ? QStringLiteral("ÖS") : QStringLiteral("S");
        SekmeleriTemizle();
        try {
            // Each type visits the schools again: their databases stay open for the run.
            const ZiyaretBaglantilari ziyaretler;
            for (int i = 1; i <= 6; ++i) {
                if (m_belgeTuru->text(i, 1).trimmed() != u"1")
                    continue;
                m_sekmeler->setCurrentIndex(i);
                // The selection is written to the shared object first: BelgeTuruHesapla receives
                // that object, and sekmeBasligi reads the type code from it at the end of the
                // turn.
                SgkBelgeToplamlari& b = sgkBelgeler();
                b.SeciliBelgeSirasi = static_cast<quint8>(i);
                b.SeciliBelgeTuru = m_belgeTuru->text(i, 2).trimmed();
                b.SeciliKanunNo = m_belgeTuru->text(i, 4).trimmed();
                const BelgeTuruSonucu sonuc = BelgeTuruHesapla(secim(), b);
                if (sonuc.oranVar) {
                    // The rates go to the type's own tab and to tab 0. With several types ticked,
                    // tab 0 therefore ends up with the rates of the last type that had any.
                    for (int t : {0, i}) {
                        m_kisaVadeli[t]->setText(oranMetni(sonuc.kisaVadeliOrani));
                        m_saglik[t]->setText(oranMetni(sonuc.saglikOrani));
                    }
                }
                satirlariEkle(*m_ogrenci[i], sonuc.satirlar);
                satirlariEkle(*m_ogrenci[0], sonuc.satirlar);
                hatalariEkle(sonuc.hatalar);
                // A school left out for one type may be left out for the next as well; it is named
                // once in the message.
                for (const QString& a : sonuc.atlananOkullar)
                    if (!atlanan.contains(a))
                        atlanan << a;
                sekmeBasligi(i);
            }
        } catch (const db::Error& e) {
            // An error ends the loop, not only the current type. Rows of the types already
            // finished stay in their tabs.
            hataGoster(QStringLiteral("SGK hesabı yapılamadı; kalan öğrenciler hesaplanmadı."), e);
        }
        // Both a listing and a read-back end in "S". SayilariKontrolEt takes that as the sign that
        // a listing is on screen and must be restored after the count.
        m_hesapModu = QStringLiteral("S");
        m_sekmeler->setCurrentIndex(0);
        // Tab 0 gets its heading only now, when the rows of all types have been added.
        sekmeBasligi(0);
    }
    if (!atlanan.isEmpty())
        ui::messageBox(atlanan.join(u'\n'), ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
    // The frame does not open by itself during the count control, where the month is only being
    // read back.
    if (m_hata->maxRows() > 0 && !m_sayimYapiliyor)
        HataGoster();
    try {
        // Added after the test above, so students without a class do not open the frame on their
        // own. If it is already open, hatalariEkle brings its count up to date.
        hatalariEkle(SinifsizOgrenciler());
    } catch (const db::Error& e) {
        hataGoster(QStringLiteral("Sınıfı olmayan öğrenciler okunamadı."), e);
    }
}

void Frm_SGK_XML_Olusturma::AySec()
{
    // The qualification is needed: inside this method the plain name finds the member itself,
    // which takes no argument.
    nuvri::AySec(this);
    const OturumBilgisi& o = oturum();
    const DonemAyTablosu& aylar = donemAyTablosu();
    // The month tables are read from index 1 to kAySayisi. A position outside that, such as 0, is
    // moved to the nearest end so that the label never reads past them.
    const int sira = std::clamp(o.gIslemAySirasi, 1, DonemAyTablosu::kAySayisi);
    m_secilenAy->setText(QString::number(aylar.gYilKodu[sira]) + u'/' + aylar.gAyAdi[sira]);
    m_ayKod->setText(QString::number(o.gIslemAyi));
    m_yil->setText(QString::number(o.gIslemYili));
}

// --- the student-count control --------------------------------------------------------------------

void Frm_SGK_XML_Olusturma::SayilariKontrolEt()
{
    if (!m_sinifKontrolTamam) {
        SekmeleriTemizle();
        ui::messageBox(SinifCakismasiMesaji(), ui::Buttons::Ok, ui::Icon::None, QStringLiteral("UYARI"));
        m_sinif->update();
        return;
    }
    PaneliGoster(m_sayimCercevesi, 120, 120);
    // After a listing the mode is "S" and becomes "ÖS", which makes the count restore the tabs
    // afterwards. In other cases it becomes "Ö" and the count stands alone. Either way secim()
    // asks for stored months.
    m_hesapModu = m_hesapModu == u"S" ? QStringLiteral("ÖS") : QStringLiteral("Ö");
    OgrenciSayilariniHesapla();
}

void Frm_SGK_XML_Olusturma::OgrenciSayilariniHesapla()
{
    // Only the 14 value columns, 3 to 16, are blanked. The loop further down writes just the
    // values that are set, so an old number would otherwise stay in a cell without a new one.
    for (int r = 1; r <= 42; ++r)
        for (int k = 3; k <= 16; ++k)
            m_sayim->setText(r, k, QString());
    // The last six rows are out of sight while the count runs and come back below, after an error
    // as well.
    for (int r = 37; r <= 42; ++r)
        m_sayim->setRowHidden(r, true);
    m_sayimCercevesi->raise();
    m_bekleyin->show();
    std::array<SayimBelgesi, 6> turler;
    // All six types are passed, ticked or not. Grid row j goes to array index j - 1.
    for (int j = 1; j <= 6; ++j)
        turler[static_cast<std::size_t>(j - 1)] = {m_belgeTuru->text(j, 2).trimmed(), m_belgeTuru->text(j, 4).trimmed()};
    {
        ui::BusyCursor kum;
        try {
            SekmeleriTemizle();
            const OgrenciSayilariSonucu sonuc = nuvri::OgrenciSayilariniHesapla(secim(), turler, sgkBelgeler());
            // The result is indexed from 1 like the grid, and month column k goes to grid column k
            // + 2. A value that is not set leaves its cell blank, which keeps "no figure" apart
            // from a counted 0.
            for (int r = 1; r <= 42; ++r)
                for (int k = 1; k <= 14; ++k)
                    if (sonuc.deger[r][k])
                        m_sayim->setText(r, k + 2, QString::number(*sonuc.deger[r][k]));
            satirlariEkle(*m_ogrenci[6], sonuc.sonCalisma.satirlar);
            satirlariEkle(*m_ogrenci[0], sonuc.sonCalisma.satirlar);
        } catch (const db::Error& e) {
            hataGoster(QStringLiteral("Öğrenci sayıları okunamadı."), e);
        }
    }
    for (int r = 37; r <= 42; ++r)
        m_sayim->setRowHidden(r, false);
    if (m_hesapModu == u"ÖS") {
        // After a listing the tabs show the working month again, read back as it was stored: the
        // control itself never recomputes a month.
        m_sayimYapiliyor = true;
        OgrencileriGoster();
        m_sayimYapiliyor = false;
    }
    m_bekleyin->hide();
    m_sayimCercevesi->update();
}

// --- the frame of students that could not be computed ----------------------------------------------

void Frm_SGK_XML_Olusturma::HataGoster()
{
    if (m_sayimYapiliyor)
        return;
    m_hataSayisi->setText(QString::number(m_hata->maxRows()));
    // The main area is locked while the frame is up, so nothing can start a new run and change the
    // grid under it. HataKapat is the counterpart that unlocks it.
    m_anaAlan->setEnabled(false);
    PaneliGoster(m_hataCercevesi, 1300, 1800);
}

void Frm_SGK_XML_Olusturma::HataKapat()
{
    // Without this the desk would stay disabled after the frame is gone.
    m_anaAlan->setEnabled(true);
    m_hataCercevesi->hide();
}

void Frm_SGK_XML_Olusturma::TumunuSec()
{
    const int kolon = hesaplanamayan::kolon::Sec;
    // The first row decides for all: ticks 1, 0, 0 become all 0, while 0, 1, 1 become all 1. The
    // button text then names what the next click will do.
    const bool kaldir = m_hata->maxRows() > 0 && m_hata->text(1, kolon).trimmed() == u"1";
    for (int r = 1; r <= m_hata->maxRows(); ++r)
        m_hata->setText(r, kolon, kaldir ? QStringLiteral("0") : QStringLiteral("1"));
    m_tumunuSec->setText(kaldir ? QStringLiteral("Tümünü Seç") : QStringLiteral("Tümü İşaretsiz"));
}

void Frm_SGK_XML_Olusturma::HataListe()
{
    // Takes only the first seven columns for the print; HataSil reads all of them because it needs
    // the tick.
    QList<QStringList> satirlar = izgaraSatirlari(*m_hata, 7);
    Act_SSKDigerListesi isleyici(std::move(satirlar), m_secilenAy->text());
    onizle(this, QStringLiteral("Act_SSKDigerListesi"), isleyici, Act_SSKDigerListesi::disaAktarmaAdi());
}

void Frm_SGK_XML_Olusturma::HataSil()
{
    if (m_hata->maxRows() == 0)
        return;
    if (ui::messageBox(QStringLiteral("Seçili öğrenciler silinecek. Emin misiniz?"), ui::Buttons::YesNo,
                       ui::Icon::Question, QStringLiteral("Uyarı"), 2) != ui::Answer::Yes)
        return;
    // The write permission is checked after the question and before any lock lookup or deletion,
    // so a user without it changes nothing.
    if (!YazmaHakkiKontrol(oturum().gYazmaHakki))
        return;
    // Taken once, then used for the lock check, the tick count and the deletion, so the three
    // agree on the same rows and indexes.
    const QList<QStringList> satirlar = izgaraSatirlari(*m_hata, hesaplanamayan::kolon::Sayi);
    if (!KilitliAylarSilinsinMi([&] { return HesaplanamayanSilmeKilitleri(satirlar); }))
        return;
    // Counted here independently of the deletion result, to find out below how many ticked
    // students were neither deleted nor reported as an error. Rows with an empty first column are
    // left out.
    int isaretli = 0;
    for (const QStringList& s : satirlar)
        if (!s.value(0).trimmed().isEmpty() && s.value(hesaplanamayan::kolon::Sec - 1).trimmed().toUpper() == u"1")
            ++isaretli;
    const KontrolIslemSonucu sonuc = HesaplanamayanlariSil(satirlar);
    // List index 4 is grid row 5. Going from the bottom up keeps the remaining indexes right; if
    // row 2 went first, the student in row 5 would already have moved to row 4.
    for (int satir : sonuc.silinenSatirlar) // from the last row to the first
        m_hata->deleteRows(satir + 1);
    // Other listeners are told only when at least one student was really deleted.
    if (sonuc.islenen > 0)
        OgrencilerSilindiBildir();
    QStringList ekler = sonuc.hatalar;
    // With 5 ticked, 3 deleted and 1 reported error, 1 student is left over and is named as not
    // found.
    const int bulunamayan = isaretli - sonuc.islenen - static_cast<int>(sonuc.hatalar.size());
    if (bulunamayan > 0)
        ekler << QStringLiteral("İşaretli %1 öğrenci bu okulun kayıtlarında bulunamadı; listede bırakıldı.")
                     .arg(bulunamayan);
    if (sonuc.islenen == 0 && isaretli == 0) {
        ui::messageBox(QStringLiteral("Hiç öğrenci seçilmedi."), ui::Buttons::Ok, ui::Icon::Information,
                       QStringLiteral("Bilgi"));
        return;
    }
    // Counts only rows whose first column is filled, so a blank row does not add to the number
    // shown.
    int dolu = 0;
    for (int r = 1; r <= m_hata->maxRows(); ++r)
        if (!m_hata->text(r, 1).trimmed().isEmpty())
            ++dolu;
    m_hataSayisi->setText(QString::number(dolu));
    QString mesaj = QString::number(sonuc.islenen) + QStringLiteral(" öğrenci silindi:");
    if (!ekler.isEmpty())
        mesaj += u'\n' + ekler.join(u'\n');
    ui::messageBox(mesaj, ui::Buttons::Ok, ui::Icon::Information, QStringLiteral("Tamam"));
}

// --- the missing-data check frame ---------------------------------------------------------------------

void Frm_SGK_XML_Olusturma::EksikKontrolAc()
{
    PaneliGoster(m_kontrolCercevesi, 120, 120);
    m_kontrolCercevesi->raise();
    m_katkiPayi->setVisible(kurumAyarlari().gSgkIsletmeOkul != 0);
    // Each opening starts from the first check. Through BilgiAlaniniHazirla this also empties the
    // list left from the last visit.
    KontrolTuruSec(0);
}

void Frm_SGK_XML_Olusturma::KontrolTuruSec(int tur)
{
    // The number is used as an array index on the next line, so it is held within the eight
    // options, 0 to 7. The button for deleting belongs to check 1 alone.
    m_kontrolTuru = std::clamp(tur, 0, 7);
    m_kontrolSecenekleri[static_cast<std::size_t>(m_kontrolTuru)]->setChecked(true);
    m_sinifsizSil->setVisible(m_kontrolTuru == 1);
    BilgiAlaniniHazirla();
}

void Frm_SGK_XML_Olusturma::BilgiAlaniniHazirla()
{
    const int kolon = kontrol::kolon::Bilgi;
    m_bilgiMetin->hide();
    m_bilgiTarih->hide();
    m_bilgiSecim->hide();
    // The rows go because their values belong to the previous check, whose column may have had
    // another cell type.
    m_kontrol->setMaxRows(0);
    switch (KontrolDegeri(m_kontrolTuru)) {
    case KontrolDegerTuru::Metin:
        m_bilgiMetin->show();
        m_kontrol->setColumnType(kolon, grid::CellType::Text);
        break;
    case KontrolDegerTuru::Tarih:
        // Typed dates are kept as typed, so that the save can name a mistyped one.
        m_bilgiTarih->show();
        m_kontrol->setColumnType(kolon, grid::CellType::Text);
        break;
    case KontrolDegerTuru::Secim: {
        m_bilgiSecim->show();
        // The blank entry comes first and stays even if the list cannot be read, so the field and
        // the column always offer an empty choice.
        QStringList secimler{QString()};
        try {
            secimler << KontrolSecimleri(m_kontrolTuru);
        } catch (const db::Error& e) {
            hataGoster(QStringLiteral("Seçim listesi okunamadı."), e);
        }
        m_bilgiSecim->clear();
        m_bilgiSecim->addItems(secimler);
        m_bilgiSecim->setCurrentIndex(0);
        // The column gets the same entries as the field above it, so a value passed on by
        // IsaretlilereAktar is one the cells also offer.
        m_kontrol->setColumnType(kolon, grid::CellType::Combo);
        m_kontrol->setColumnComboItems(kolon, secimler);
        break;
    }
    }
}

void Frm_SGK_XML_Olusturma::kontrolSatirlariniYaz(const QList<BeyannameKontrolSatiri>& satirlar)
{
    using namespace kontrol::kolon;
    m_kontrol->setMaxRows(static_cast<int>(satirlar.size()));
    for (int r = 1; r <= satirlar.size(); ++r) {
        const BeyannameKontrolSatiri& s = satirlar.at(r - 1);
        m_kontrol->setText(r, Isaret, s.isaretli ? QStringLiteral("1") : QStringLiteral("0"));
        m_kontrol->setText(r, KurumKodu, s.okulNo);
        m_kontrol->setText(r, OgrenciNo, s.ogrNo);
        m_kontrol->setText(r, TcKimlikNo, s.tc);
        // The joined name is for reading. First name and surname are also kept in columns of their
        // own, because kontrolSatirlari could not split a name such as "Ali Can Er" reliably.
        m_kontrol->setText(r, AdiSoyadi, s.adi + u' ' + s.soyadi);
        m_kontrol->setText(r, Bilgi, s.bilgi);
        m_kontrol->setText(r, Adi, s.adi);
        m_kontrol->setText(r, Soyadi, s.soyadi);
    }
}

QList<BeyannameKontrolSatiri> Frm_SGK_XML_Olusturma::kontrolSatirlari() const
{
    using namespace kontrol::kolon;
    QList<BeyannameKontrolSatiri> satirlar;
    // The inverse of kontrolSatirlariniYaz. The values are given by position, so their order must
    // match the fields of BeyannameKontrolSatiri; changing one of the two alone would swap texts
    // without a compile error.
    for (int r = 1; r <= m_kontrol->maxRows(); ++r)
        satirlar.append({m_kontrol->text(r, Isaret).trimmed() == u"1", m_kontrol->text(r, KurumKodu),
                         m_kontrol->text(r, OgrenciNo), m_kontrol->text(r, TcKimlikNo), m_kontrol->text(r, Adi),
                         m_kontrol->text(r, Soyadi), m_kontrol->text(r, Bilgi)});
    return satirlar;
}

void Frm_SGK_XML_Olusturma::EksikBilgileriListele()
{
    // The check is taken again from the option buttons, so the list follows the button that is
    // ticked now even if m_kontrolTuru was set earlier.
    for (int i = 0; i < 8; ++i)
        if (m_kontrolSecenekleri[static_cast<std::size_t>(i)]->isChecked())
            m_kontrolTuru = i;
    // Emptied before the query, so a failed read leaves no students of the previous listing
    // behind.
    m_kontrol->setMaxRows(0);
    ui::BusyCursor kum;
    try {
        kontrolSatirlariniYaz(nuvri::EksikBilgileriListele(isaretliOkullar(), m_kontrolTuru, m_katkiPayi->isChecked()));
    } catch (const db::Error& e) {
        hataGoster(QStringLiteral("Öğrenciler listelenemedi."), e);
    }
}

void Frm_SGK_XML_Olusturma::IsaretlilereAktar()
{
    QString deger;
    switch (KontrolDegeri(m_kontrolTuru)) {
    case KontrolDegerTuru::Metin:
        deger = m_bilgiMetin->text().trimmed();
        break;
    case KontrolDegerTuru::Tarih:
        // The untouched mask counts as no date and gives an empty value. A partly filled one is
        // passed on as typed.
        deger = m_bilgiTarih->text() == u"__.__.____" ? QString() : m_bilgiTarih->text();
        break;
    case KontrolDegerTuru::Secim:
        deger = m_bilgiSecim->currentText().trimmed();
        break;
    }
    // Changes the grid only. The values are stored when IsaretlileriKaydet is run, and each can
    // still be edited before that.
    for (int r = 1; r <= m_kontrol->maxRows(); ++r)
        if (m_kontrol->text(r, kontrol::kolon::Isaret).trimmed() == u"1")
            m_kontrol->setText(r, kontrol::kolon::Bilgi, deger);
}

void Frm_SGK_XML_Olusturma::mesajlariGoster(const QStringList& atlanan, const QStringList& hatalar)
{
    // Skipped schools come first, then the errors, in one message. When both lists are empty no
    // window appears.
    const QStringList hepsi = atlanan + hatalar;
    if (!hepsi.isEmpty())
        ui::messageBox(hepsi.join(u'\n'), ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
}

void Frm_SGK_XML_Olusturma::IsaretlileriKaydet()
{
    if (m_kontrol->maxRows() == 0)
        return;
    if (!YazmaHakkiKontrol(oturum().gYazmaHakki))
        return;
    if (ui::messageBox(QStringLiteral("Seçili Öğrencilerin Bilgileri, Yeni Değerlere Göre Değiştirilecektir.\r\n\r\n"
                                      "İşleme devam etmek istiyor musunuz?"),
                       ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("UYARI"), 2) != ui::Answer::Yes)
        return;
    KontrolIslemSonucu sonuc;
    {
        // The block ends the busy cursor before a result message opens.
        ui::BusyCursor kum;
        sonuc = nuvri::IsaretlileriKaydet(kontrolSatirlari(), m_kontrolTuru, m_katkiPayi->isChecked());
    }
    // A rejected save has stored no student, so the reasons are shown alone and the method ends.
    // Errors of single students come through `hatalar` below; a save without any ends silently.
    if (sonuc.reddedildi()) {
        ui::messageBox(QStringLiteral("Hiçbir öğrenci kaydedilmedi:\n") + sonuc.reddedilen.join(u'\n'), ui::Buttons::Ok,
                       ui::Icon::Warning, QStringLiteral("Uyarı"));
        return;
    }
    mesajlariGoster(sonuc.atlananOkullar, sonuc.hatalar);
}

void Frm_SGK_XML_Olusturma::SinifsizlariSil()
{
    if (m_kontrol->maxRows() == 0)
        return;
    if (!YazmaHakkiKontrol(oturum().gYazmaHakki))
        return;
    if (ui::messageBox(QStringLiteral("İŞARETLİ ÖĞRENCİLER,\r\n\r\nİPTAL EDİLECEKTİR.\r\n\r\n\r\nDevam Etmek İstiyormusunuz?"),
                       ui::Buttons::YesNoCancel, ui::Icon::None, QStringLiteral("DİKKAT")) != ui::Answer::Yes)
        return;
    // The lock check and the deletion work on this same copy of the rows, so the question about
    // locked months covers exactly the list that is then handed on for deletion.
    const QList<BeyannameKontrolSatiri> satirlar = kontrolSatirlari();
    if (!KilitliAylarSilinsinMi([&] { return SinifsizSilmeKilitleri(satirlar); }))
        return;
    KontrolIslemSonucu sonuc;
    {
        ui::BusyCursor kum;
        sonuc = nuvri::SinifsizlariSil(satirlar);
    }
    // The rest of the program is told only if something was deleted; skipped schools and errors
    // are reported either way.
    if (sonuc.islenen > 0)
        OgrencilerSilindiBildir();
    mesajlariGoster(sonuc.atlananOkullar, sonuc.hatalar);
}

void Frm_SGK_XML_Olusturma::EksikBilgiYazdir()
{
    // Prints what the grid holds now, including values passed on or typed but not yet saved. The
    // title comes from the current check and is empty if the list has no entry for it.
    AR_OgrenciEksikBilgileri isleyici(kontrolSatirlari(), KontrolSecenekleri().value(m_kontrolTuru));
    onizle(this, QStringLiteral("AR_OgrenciEksikBilgileri"), isleyici, AR_OgrenciEksikBilgileri::disaAktarmaAdi());
}

// --- leaving ------------------------------------------------------------------------------------------

void Frm_SGK_XML_Olusturma::BelgeAyarlariniKaydet()
{
    // The two settings are saved independently: a failure of the first is reported and the second
    // is still tried. Nothing is returned, so the print buttons and Cikis go on in either case.
    QString hata;
    if (!BelgeTuruDuzeniKaydet(*m_belgeTuru, &hata))
        ui::messageBox(hata, ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
    if (!TahakkukNedeniYaz(m_tahakkuk->currentText()))
        ui::messageBox(TahakkukDosyasi() + QStringLiteral(" yazılamadı."), ui::Buttons::Ok, ui::Icon::Warning,
                       QStringLiteral("Uyarı"));
}

void Frm_SGK_XML_Olusturma::Cikis()
{
    // All choices are written before the database is closed and the dialog ends. The base class
    // accept is called directly.
    BelgeAyarlariniKaydet();
    CikisNedeniSirasiYaz(m_cikisNedeni->currentIndex());
    IlkSayfaKisiSayisiYaz(m_ilkKisi->text());
    VeritabaniKapat();
    QDialog::accept();
}

void Frm_SGK_XML_Olusturma::reject()
{
    // Qt also comes here for Escape and for the window's close button. The database is closed as
    // in Cikis, but none of the desk's choices are saved.
    VeritabaniKapat();
    QDialog::reject();
}

} // namespace nuvri
