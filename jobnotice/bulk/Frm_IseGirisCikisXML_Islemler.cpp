// The job entry and exit notification window: its load sequence and what its buttons do.
// Listing, files and printed lists are logic beside this window (BildirimListesi,
// BildirimDosyasi, BildirimRaporlari); here they are only called with the window's values.
#include "jobnotice/bulk/Frm_IseGirisCikisXML.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/SystemHelpers.h"
#include "core/lib/YardimciSonuclar.h"
#include "core/pickers/FrmAySecimi.h"
#include "core/pickers/Frm_KlasorSec.h"
#include "core/pickers/GomuluRaporDuzeni.h"
#include "core/report/RaporOnizleme.h"
#include "core/settings/Aramalar.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/MenuCalistir.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/PencereKaydi.h"
#include "jobnotice/bulk/BildirimDosyasi.h"
#include "jobnotice/bulk/BildirimKodlari.h"
#include "jobnotice/bulk/BildirimListesi.h"
#include "jobnotice/bulk/BildirimRaporlari.h"
#include "jobnotice/bulk/DosyaAyarlari.h"
#include "jobnotice/sgk/SgkGirisBilgisi.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/LayoutLoader.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace nuvri {

namespace {

// These texts are the keys of the window registry: PencereKayitliMi decides with them whether a
// button is enabled, and baskaPencereyiGoster creates the window from the same text. They have to
// match the registered names letter for letter.
const QString kTekTekPenceresi = QStringLiteral("Frm_IseGirisCikisTekTek");
const QString kTopluBilgiPenceresi = QStringLiteral("Frm_OgrenciTopluBilgiAtama");
const QString kEBildirgePenceresi = QStringLiteral("Frm_SGK_XML_Gonder");
const QString kEskiBildirimPenceresi = QStringLiteral("Frm_IseGirisCikisIslemi");

// Holds the action that asks which browser to use. The static sits inside a function, so it is
// built on first use whatever order the program's other statics start in. The reference lets
// TarayiciSecimiKaydet replace the very object that TekTekGonder calls.
std::function<QString()>& tarayiciSecimi()
{
    static std::function<QString()> eylem;
    return eylem;
}

void uyari(const QString& metin, ui::Icon simge = ui::Icon::Critical)
{
    ui::messageBox(metin, ui::Buttons::Ok, simge, QStringLiteral("UYARI"));
}

// Shows a window of another part modally over this one; such windows close the databases they
// found open, so the working databases are opened again afterwards.
void baskaPencereyiGoster(const QString& ad, QWidget* ust, const QVariantMap& ozellikler = {})
{
    // When no window comes back, nothing is shown and the databases are left alone, as no other
    // window has run that could have closed them.
    if (QWidget* pencere = PencereOlustur(ad, ust, ozellikler)) {
        MenuPenceresiniGoster(pencere, true);
        VeritabaniAc();
    }
}

}  // namespace

// Has to run before the window is prepared, because PencereyiHazirla enables the one-by-one button
// only if an action is already stored. The action answers "Modern" or "IE"; TekTekGonder takes
// another text as a cancelled choice.
void TarayiciSecimiKaydet(std::function<QString()> modernTarayiciEylemi)
{
    tarayiciSecimi() = std::move(modernTarayiciEylemi);
}

// The window is registered as one instance for the whole run, so its state outlives a closing.
// Preparing it here, and not in a constructor, gives each showing fresh lists, dates and settings.
int Frm_IseGirisCikisXML::exec()
{
    PencereyiHazirla();
    return QDialog::exec();
}

bool Frm_IseGirisCikisXML::iseGirisSecili() const
{
    return m_giris->isChecked();
}

// Brings the window to its starting state. The order matters: databases before lists, schools
// before classes, combo entries before the values chosen among them. While m_yukleniyor is set,
// okulIsaretiDegisti ignores marks written into the school grid, so filling it does not reload the
// classes for each row.
void Frm_IseGirisCikisXML::PencereyiHazirla()
{
    FormuOrtala(this);
    m_detay->setMaxRows(0);
    VeritabaniAc();
    sgkGiris().MetinleriBosalt();
    m_yukleniyor = true;

    m_giris->setChecked(true);
    // Called by hand because setChecked(true) on a radio button that is already checked emits no
    // signal; captions and the student list would then stay as the last showing left them.
    islemTuruDegisti();
    m_belgeTuru[0]->setChecked(true);
    m_belgeTuru[1]->setChecked(true);
    m_islemGorenler->setChecked(false);
    m_isyeriPaneli->hide();
    m_dosyaPaneli->hide();
    m_ogrenciSayisi->clear();
    // Needs both the window and the browser question: without a stored action TekTekGonder gets an
    // empty answer and stops before opening anything.
    m_tekTek->setEnabled(PencereKayitliMi(kTekTekPenceresi) && static_cast<bool>(tarayiciSecimi()));
    m_tarihIsle->setEnabled(PencereKayitliMi(kTopluBilgiPenceresi));
    m_eskiBildirim->setEnabled(PencereKayitliMi(kEskiBildirimPenceresi));
    // The path of a file written in an earlier showing is dropped before the button is set, so
    // e-Bildirge upload starts disabled until XmlDosyasiHazirla writes a file.
    m_yazilanDosya.clear();
    eBildirgeDugmesiniAyarla();

    // Comes before the class list, which takes its schools from the marks in this grid through
    // isaretliOkullar.
    KurumlariListele();
    // Fills m_isKolu, so it must come before IsyeriSgkBilgileriniGoster, which checks the stored
    // index against the number of entries in that combo box.
    NedenListeleriniYukle();
    SigortaKoluSiniflariniListele();
    DosyaAyarlariniOku();
    IsyeriSgkBilgileriniGoster();
    m_baslangic->setDate(QDate::currentDate());
    m_bitis->setDate(QDate::currentDate());
    m_secilenAy->setText(isegiris::SecilenAyMetni());
    DonemEtiketleriniYaz();
    m_yukleniyor = false;
}

// Shows the schools with column 1 as the mark ("1" or "0"), column 2 as the name and column 3 as
// the number; isaretliOkullar reads columns 1 and 3 back. If the query fails, okullar stays empty,
// so after the message the grid is left with no rows and loading goes on.
void Frm_IseGirisCikisXML::KurumlariListele()
{
    m_kurum->setMaxRows(0);
    QList<isegiris::OkulSatiri> okullar;
    try {
        okullar = isegiris::KurumlariListele(kurumDb(), oturum().gDersYili, oturum().gOkulNo);
    } catch (const db::Error& e) {
        uyari(QStringLiteral("Okul listesi okunamadı.\n") + e.message());
    }
    m_kurum->setMaxRows(static_cast<int>(okullar.size()));
    int satir = 0;
    for (const isegiris::OkulSatiri& o : okullar) {
        ++satir;
        m_kurum->setText(satir, 1, o.isaretli ? QStringLiteral("1") : QStringLiteral("0"));
        m_kurum->setText(satir, 2, o.okulAdi);
        m_kurum->setText(satir, 3, o.okulNo);
    }
}

// Loads the reason lists into the exit combo box and into the grid's own columns. The missing-day
// reasons serve two columns, the current and the previous period, so both offer the same entries.
void Frm_IseGirisCikisXML::NedenListeleriniYukle()
{
    m_cikisNedeni->clear();
    m_cikisNedeni->addItems(isegiris::IstenCikisNedenleri());
    m_cikisNedeni->setCurrentIndex(isegiris::VarsayilanCikisNedeniSirasi(oturum().gProgramYolu));
    Cmb_IsKoluYukle(*m_isKolu);
    using namespace isegiris::kolon;
    m_detay->setColumnComboItems(IstenCikisNedeni, isegiris::IstenCikisNedenleri());
    m_detay->setColumnComboItems(EksikGunNedeni, isegiris::EksikGunNedenleri());
    m_detay->setColumnComboItems(OncekiEksikGunNedeni, isegiris::EksikGunNedenleri());
}

// The grid itself is the record of which schools are chosen; there is no second list to keep in
// step. Rows count from 1, and a row takes part when its column 1 reads "1" after trimming.
QList<QString> Frm_IseGirisCikisXML::isaretliOkullar() const
{
    QList<QString> okullar;
    for (int r = 1; r <= m_kurum->maxRows(); ++r) {
        if (m_kurum->text(r, 1).trimmed() == u"1")
            okullar << m_kurum->text(r, 3);
    }
    return okullar;
}

void Frm_IseGirisCikisXML::okulIsaretiDegisti(int satir, int kolon)
{
    Q_UNUSED(satir);
    // Only the mark column changes which classes apply. During loading the caller lists the
    // classes itself once the grid is full.
    if (kolon == 1 && !m_yukleniyor)
        SigortaKoluSiniflariniListele();
}

// Rebuilds the class grid from the marked schools and the two document type boxes, then records in
// m_siniflarTutarli whether the classes agree. The old value of m_yukleniyor is saved and put
// back, not simply cleared, because PencereyiHazirla calls this in the middle of its own loading
// and still needs the flag set afterwards.
void Frm_IseGirisCikisXML::SigortaKoluSiniflariniListele()
{
    const bool yukleniyordu = m_yukleniyor;
    m_yukleniyor = true;
    m_sinif->setMaxRows(0);
    const bool cirak = m_belgeTuru[0]->isChecked();
    const bool diger = m_belgeTuru[1]->isChecked();
    // With neither box checked there is nothing to query, so the grid stays empty. This early way
    // out has to put the loading flag back too, or later clicks on school marks would be ignored.
    if (!cirak && !diger) {
        m_yukleniyor = yukleniyordu;
        return;
    }
    isegiris::SinifListesi liste;
    try {
        ImlecBekle();
        liste = isegiris::SigortaKoluSiniflariniListele(isaretliOkullar(), cirak, diger);
        ImlecNormal();
    } catch (const db::Error& e) {
        // The wait cursor is ended by hand on both paths, here before the message so that the user
        // does not face a message box under a busy cursor.
        ImlecNormal();
        uyari(QStringLiteral("Sınıf listesi okunamadı.\n") + e.message());
    }
    m_sinif->setMaxRows(static_cast<int>(liste.satirlar.size()));
    m_sinif->setCellForeColor(-1, 2, QColor());
    int satir = 0;
    for (const isegiris::SigortaSinifSatiri& s : liste.satirlar) {
        ++satir;
        // A class starts out marked; the user takes away those not wanted, and OgrencileriGoster
        // reads the marks back from here.
        m_sinif->setText(satir, 1, QStringLiteral("1"));
        m_sinif->setText(satir, 2, s.sinifKodu);
        m_sinif->setText(satir, 3, s.kolMetni);
        // Column 3 is the text for the reader, column 4 the same branch as a number.
        // OgrencileriGoster turns column 4 back with toInt, so it must stay a plain number.
        m_sinif->setText(satir, 4, QString::number(s.sigortaKolu));
        // Class codes reported as clashing are shown in red, so the user can find the rows the
        // warning speaks of.
        if (liste.cakisanKodlar.contains(s.sinifKodu))
            m_sinif->setCellForeColor(satir, 2, QColor(255, 0, 0));
    }
    // This flag locks OgrencileriGoster: while it is false, that method shows the clash message
    // again and lists no students. Students already listed are removed at once, since they were
    // chosen through classes that no longer agree.
    m_siniflarTutarli = liste.tutarli();
    if (!m_siniflarTutarli) {
        ogrenciListesiniBosalt();
        m_ogrenciSayisi->clear();
        sinifCakismasiniBildir();
    }
    m_yukleniyor = yukleniyordu;
}

void Frm_IseGirisCikisXML::sinifCakismasiniBildir()
{
    ui::messageBox(SinifCakismasiMesaji(), ui::Buttons::Ok, ui::Icon::None, QStringLiteral("UYARI"));
}

void Frm_IseGirisCikisXML::DosyaAyarlariniOku()
{
    const isegiris::DosyaAyarlari a = isegiris::DosyaAyarlariniOku(oturum().gProgramYolu);
    m_dosyaYeri->setText(a.klasor);
    m_girisAdi->setText(a.girisAdi);
    m_cikisAdi->setText(a.cikisAdi);
}

// Saves the three texts as they stand in the window. A failure gives a warning and no result to
// the caller, so XmlDosyasiHazirla and Cikis carry on with their work.
void Frm_IseGirisCikisXML::DosyaAyarlariniYaz()
{
    QString hata;
    if (!isegiris::DosyaAyarlariniYaz(oturum().gProgramYolu,
                                      {m_dosyaYeri->text(), m_girisAdi->text(), m_cikisAdi->text()}, &hata))
        uyari(QStringLiteral("XML dosya bilgileri kaydedilemedi.\n") + hata, ui::Icon::Warning);
}

// Copies the stored workplace data into the edit fields. What was typed there by hand is
// overwritten, which also happens on return from SabitBilgilerdenDegistir. XmlDosyasiHazirla later
// reads the fields, not the settings, so edits made in between do reach the file.
void Frm_IseGirisCikisXML::IsyeriSgkBilgileriniGoster()
{
    const KurumAyarlari& k = kurumAyarlari();
    m_unvan->setText(oturum().gOkulAdi);
    m_adres->setText(k.gOkulAdres1 + u' ' + k.gOkulAdres2);
    m_sicilNo->setText(k.gKurumNumarasi.left(21));
    m_araciNo->setText(k.gIsyeriAraciNo);
    // A stored index outside the list falls back to the first entry: with 20 entries, 19 is kept,
    // while 20 or -1 becomes 0.
    m_isKolu->setCurrentIndex(k.gCsgbIsKolu >= 0 && k.gCsgbIsKolu < m_isKolu->count() ? k.gCsgbIsKolu : 0);
    m_meslekKodu->setText(k.gMeslekKodu);
}

void Frm_IseGirisCikisXML::DonemEtiketleriniYaz()
{
    m_donem[0]->setText(isegiris::CalismaDonemiEtiketi());
    m_donem[1]->setText(isegiris::OncekiDonemEtiketi());
}

// Empties the student list along with changing the captions, because its rows were gathered for
// the other kind of notice and XmlDosyasiHazirla would otherwise write entry rows into an exit
// file or the reverse.
void Frm_IseGirisCikisXML::islemTuruDegisti()
{
    const bool giris = m_giris->isChecked();
    m_islemTuru->setText(giris ? QStringLiteral(" İŞE GİRİŞ XML OLUŞTURMA") : QStringLiteral(" İŞTEN ÇIKIŞ XML OLUŞTURMA"));
    m_tarihIsle->setText(giris ? QStringLiteral("ÖĞRENCİLERE İŞE GİRİŞ TARİHİ İŞLE")
                               : QStringLiteral("ÖĞRENCİLERE İŞTEN ÇIKIŞ TARİHİ İŞLE"));
    ogrenciListesiniBosalt();
}

void Frm_IseGirisCikisXML::ogrenciListesiniBosalt()
{
    m_detay->setMaxRows(0);
}

void Frm_IseGirisCikisXML::AySec()
{
    // The namespace is spelled out because inside this class the bare name AySec means this
    // method, which takes no argument.
    nuvri::AySec(this);
    m_secilenAy->setText(isegiris::CalismaDonemiEtiketi());
    DonemEtiketleriniYaz();
}

// Turns the window's choices into one request, has the students listed and writes them into the
// grid. The old list is emptied before the query, so when that fails the grid is empty and cannot
// be mistaken for the new result.
void Frm_IseGirisCikisXML::OgrencileriGoster()
{
    if (!m_siniflarTutarli) {
        ogrenciListesiniBosalt();
        m_ogrenciSayisi->clear();
        sinifCakismasiniBildir();
        return;
    }
    ogrenciListesiniBosalt();
    QList<isegiris::SigortaSinifSatiri> siniflar;
    // Rebuilds the class rows from the grid in the field order mark, code, branch text, branch
    // number. A row with "1" and "4" in columns 1 and 4 becomes a marked class of branch 4; text
    // that is no number would give 0.
    for (int r = 1; r <= m_sinif->maxRows(); ++r)
        siniflar.append({m_sinif->text(r, 1).trimmed() == u"1", m_sinif->text(r, 2), m_sinif->text(r, 3),
                         m_sinif->text(r, 4).toInt()});
    isegiris::ListeIstegi istek;
    istek.okulNolari = isaretliOkullar();
    istek.cirakKutusu = m_belgeTuru[0]->isChecked();
    istek.digerKutusu = m_belgeTuru[1]->isChecked();
    istek.siniflar = isegiris::SecilenSiniflarListesi(siniflar, istek.cirakKutusu, istek.digerKutusu);
    istek.iseGiris = iseGirisSecili();
    istek.baslangic = m_baslangic->date();
    istek.bitis = m_bitis->date();
    istek.islemGorenleriGoster = m_islemGorenler->isChecked();
    istek.varsayilanCikisNedeni = m_cikisNedeni->currentIndex();

    isegiris::ListeSonucu sonuc;
    ImlecBekle();
    try {
        sonuc = isegiris::BildirimOgrencileriniListele(istek);
    } catch (const db::Error& e) {
        ImlecNormal();
        uyari(QStringLiteral("Öğrenci listesi hazırlanamadı; liste boş bırakıldı.\n") + e.message());
        return;
    }
    isegiris::IzgarayaYaz(*m_detay, sonuc.satirlar);
    // Counts the listed rows. XmlDosyasiHazirla and TekTekGonder later overwrite the same field
    // with the number of students they handle.
    m_ogrenciSayisi->setText(QString::number(sonuc.satirlar.size()));
    ImlecNormal();
    // Rows with unreadable dates do not stop the listing: the grid is already filled when the
    // message names them.
    if (!sonuc.tarihHatalari.isEmpty())
        ui::messageBox(QStringLiteral("Tarih formatı hatalı olan kayıtlar:\n\n") + sonuc.tarihHatalari,
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Hatalı Tarihleri Lütfen Düzeltin"));
}

// Writes the XML file from what the window shows: workplace data from the edit fields and students
// from the grid, so corrections made in the grid are included. The file settings are saved first,
// even if the check that follows ends the work.
void Frm_IseGirisCikisXML::XmlDosyasiHazirla()
{
    DosyaAyarlariniYaz();
    isegiris::IsyeriBilgileri isyeri;
    isyeri.sicilNo = m_sicilNo->text();
    isyeri.araciNo = m_araciNo->text();
    isyeri.unvan = m_unvan->text();
    isyeri.adres = m_adres->text();
    isyeri.meslekKodu = m_meslekKodu->text();
    isyeri.isKolu = m_isKolu->currentText();
    isyeri.ogrenimKodu = kurumAyarlari().gSgkOgrenimKodu;
    // The check answers with the text of the fault, and an empty text means that the file may be
    // written.
    if (const QString hata = isegiris::XmlBilgiKontrolu(isyeri); !hata.isEmpty()) {
        uyari(hata);
        return;
    }
    // Set back before writing, so that a failed attempt does not leave the count of an earlier
    // file behind.
    m_islenenSayi = 0;
    isegiris::DosyaIstegi istek;
    istek.ayarlar = {m_dosyaYeri->text(), m_girisAdi->text(), m_cikisAdi->text()};
    istek.isyeri = isyeri;
    istek.satirlar = isegiris::IzgaradanOku(*m_detay);
    istek.tarih = QDate::currentDate();
    // Shows the busy cursor until the method returns, on whichever path, by its own destructor.
    const ui::BusyCursor kum;
    const isegiris::DosyaSonucu sonuc =
        iseGirisSecili() ? isegiris::IseGirisDosyasiYaz(istek) : isegiris::IstenCikisDosyasiYaz(istek);
    // Only a written file changes the shown count, the remembered path and the upload button; the
    // button is set last because it depends on that path.
    if (sonuc.durum == isegiris::DosyaDurumu::Yazildi) {
        m_islenenSayi = sonuc.ogrenciSayisi;
        m_ogrenciSayisi->setText(QString::number(m_islenenSayi));
        m_yazilanDosya = sonuc.yol;
        eBildirgeDugmesiniAyarla();
    }
}

// The button needs both a written file and a registered upload window, while the hint looks at the
// file alone. Call this after each change of m_yazilanDosya.
void Frm_IseGirisCikisXML::eBildirgeDugmesiniAyarla()
{
    m_eBildirge->setEnabled(!m_yazilanDosya.isEmpty() && PencereKayitliMi(kEBildirgePenceresi));
    m_eBildirge->setToolTip(m_yazilanDosya.isEmpty()
                                ? QStringLiteral("Önce XML dosyasını hazırlayınız.")
                                : QStringLiteral("Yüklenecek dosya: ") + QDir::toNativeSeparators(m_yazilanDosya));
}

void Frm_IseGirisCikisXML::EBildirgeyeYukle()
{
    if (m_yazilanDosya.isEmpty())
        return;
    // The path travels as the property XMLDosya, which the upload window declares under exactly
    // this name; its "XML YÜKLE" then uses it without asking for a file.
    baskaPencereyiGoster(kEBildirgePenceresi, this, {{QStringLiteral("XMLDosya"), m_yazilanDosya}});
}

void Frm_IseGirisCikisXML::EskiBildirimAc()
{
    baskaPencereyiGoster(kEskiBildirimPenceresi, this);
}

// Counts the marked rows, asks for the browser and opens the one-by-one window. With no marked row
// it returns before touching the count or asking anything.
void Frm_IseGirisCikisXML::TekTekGonder()
{
    int sayi = 0;
    for (const isegiris::BildirimSatiri& s : isegiris::IzgaradanOku(*m_detay))
        sayi += s.isaretli() ? 1 : 0;
    if (sayi == 0)
        return;
    m_islenenSayi = sayi;
    m_ogrenciSayisi->setText(QString::number(sayi));
    // The action is tested first because calling an empty std::function throws; a missing action
    // thus acts like a cancelled choice.
    const QString secim = tarayiciSecimi() ? tarayiciSecimi()() : QString();
    if (secim == u"Modern")
        m_isWindows11 = true;
    else if (secim == u"IE")
        m_isWindows11 = false;
    else
        return;
    baskaPencereyiGoster(kTekTekPenceresi, this);
}

void Frm_IseGirisCikisXML::TarihIsle()
{
    baskaPencereyiGoster(kTopluBilgiPenceresi, this);
}

// Copies the marked rows into the grid m_liste and builds the report from that grid, so the report
// gets the cell texts as the grid gives them back. With no marked row the method ends before
// making a report.
void Frm_IseGirisCikisXML::Yazdir()
{
    const QList<QStringList> isaretli = isegiris::IsaretliSatirlar(isegiris::IzgaradanOku(*m_detay));
    m_liste->setMaxRows(0);
    m_liste->setMaxRows(static_cast<int>(isaretli.size()));
    // Grid cells count from 1 and the lists from 0, so cell (1, 1) comes from entry 0 of row 0.
    // value() gives an empty text where a row has fewer entries than there are columns.
    for (int r = 1; r <= isaretli.size(); ++r)
        for (int k = 1; k <= isegiris::kolon::Sayi; ++k)
            m_liste->setText(r, k, isaretli.at(r - 1).value(k - 1));
    if (m_liste->maxRows() == 0)
        return;
    QList<QStringList> satirlar;
    for (int r = 1; r <= m_liste->maxRows(); ++r) {
        QStringList hucreler;
        for (int k = 1; k <= isegiris::kolon::Sayi; ++k)
            hucreler << m_liste->text(r, k);
        satirlar.append(hucreler);
    }
    try {
        // "G" stands for entry and "Ç" for exit. The handler is made before the report, which
        // keeps a pointer to it, and so is destroyed after it.
        AR_IseGirisCikisXML isleyici(satirlar, iseGirisSecili() ? QStringLiteral("G") : QStringLiteral("Ç"));
        report::Report rapor(BildirimRaporDuzeni(AR_IseGirisCikisXML::duzenAdi()), &isleyici);
        RaporuOnizle(rapor, &isleyici, AR_IseGirisCikisXML::disaAktarmaAdi(), this);
    } catch (const report::LayoutError& hata) {
        RaporDuzeniHatasiGoster(hata.text());
    }
}

void Frm_IseGirisCikisXML::SabitBilgilerdenDegistir()
{
    baskaPencereyiGoster(QStringLiteral("sabit_bilgiler"), this);
    // The window just closed may have changed the stored data, so the fields are filled again from
    // it.
    IsyeriSgkBilgileriniGoster();
}

// Folder and answer pass through the shared gSecilenKlasor: it is set to the present folder, the
// picker runs, and what it holds afterwards is taken. The result of exec() is not looked at; a
// blank value leaves the field unchanged.
void Frm_IseGirisCikisXML::DosyaYeriSec()
{
    yardimciSonuclar().gSecilenKlasor = m_dosyaYeri->text().trimmed();
    Frm_Klasor_Sec secici(this);
    if (QDir(yardimciSonuclar().gSecilenKlasor).exists())
        secici.setKlasor(yardimciSonuclar().gSecilenKlasor);
    secici.exec();
    if (!yardimciSonuclar().gSecilenKlasor.trimmed().isEmpty())
        m_dosyaYeri->setText(yardimciSonuclar().gSecilenKlasor);
}

// Saves the file settings, closes the databases and then ends the dialog. The next exec() opens
// the databases again through PencereyiHazirla.
void Frm_IseGirisCikisXML::Cikis()
{
    DosyaAyarlariniYaz();
    VeritabaniKapat();
    accept();
}

}  // namespace nuvri
