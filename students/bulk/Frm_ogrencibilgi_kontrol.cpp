// The student data check window.
#include "students/bulk/Frm_ogrencibilgi_kontrol.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/report/RaporOnizleme.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/LayoutLoader.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "students/extras/OgrenciRaporlari.h"
#include "students/records/OgrenciKaydi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Headings of both grids, by position: column 1 takes the first entry, column 15 the last. An
// entry added or moved here needs the same change in genislikler and in the column numbers of
// kontrol.
const QStringList& basliklar()
{
    static const QStringList b{QStringLiteral("Öğrenci No"),
                               QStringLiteral("Adı Soyadı"),
                               QStringLiteral("Adı"),
                               QStringLiteral("Soyadı"),
                               QStringLiteral("Yaş"),
                               QStringLiteral("Cns."),
                               QStringLiteral("Alanı"),
                               QStringLiteral("Dalı"),
                               QStringLiteral("Sınıf"),
                               QStringLiteral("Seviye"),
                               QStringLiteral("Çalıştığı İşletme"),
                               QStringLiteral("Hatalı"),
                               QStringLiteral("İşe Giriş Tarihi"),
                               QStringLiteral("İşten Çıkış Tarihi"),
                               QStringLiteral("Koordinatör Öğretmen")};
    return b;
}

// Column widths in the order of basliklar, so the 26 in eleventh place belongs to "Çalıştığı
// İşletme". Both lists must keep 15 entries.
const QList<double>& genislikler()
{
    static const QList<double> g{9, 20, 12, 12, 5, 5, 20, 18, 9, 7, 26, 7, 12, 12, 18};
    return g;
}

} // namespace

// Builds the editable check grid and a hidden list grid, then opens the database, reads the
// choices and runs the first check. The order at the end matters: the check uses both
// m_okulSgkTarihleri and m_tanimlar, so these are set before it runs.
Frm_ogrencibilgi_kontrol::Frm_ogrencibilgi_kontrol(QWidget* parent) : QDialog(parent)
{
    using namespace kontrol;
    setObjectName(QStringLiteral("Frm_ogrencibilgi_kontrol"));
    setWindowTitle(QStringLiteral("Öğrenci Bilgi Kontrolü"));

    auto* baslik = new QLabel(QStringLiteral("Öğrenci Bilgi Kontrolü"), this);
    baslik->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14pt;"));
    auto* renkNotu =
        new QLabel(QStringLiteral("HATALI KAYITLAR MAVİ RENKTE GÖSTERİLMİŞTİR."), this);
    renkNotu->setStyleSheet(QStringLiteral("color: #0000c0; font-weight: bold;"));

    m_izgara = SutunluListeIzgarasi(this, QStringLiteral("vaSpread1"), basliklar(), genislikler());
    m_izgara->setColumnType(Yas, grid::CellType::Text);
    // These four columns get their choices later, in secimListeleriniDoldur; a column added here
    // needs a list there as well.
    for (int k : {Alan, Dal, Sinif, Isletme})
        m_izgara->setColumnType(k, grid::CellType::Combo);
    m_izgara->setColumnType(Giris, grid::CellType::Text);
    m_izgara->setColumnType(Cikis, grid::CellType::Text);
    // Never shown to the clerk: HataliSatirlariAktar copies the faulty rows into it.
    m_liste = SutunluListeIzgarasi(this, QStringLiteral("SPR_LISTE"), basliklar(), genislikler());
    m_liste->hide();

    auto* aciklama = new QLabel(
        QStringLiteral(
            "\nÖğrenci üzerindeki eksik ya da yanlış bilgiler yukarıda farklı renklerle ifade "
            "edilmiştir.\n"),
        this);
    aciklama->setObjectName(QStringLiteral("waciklama"));
    aciklama->setAlignment(Qt::AlignCenter);
    aciklama->setWordWrap(true);
    aciklama->setFrameShape(QFrame::StyledPanel);
    m_ilerleme = new QProgressBar(this);
    m_ilerleme->setObjectName(QStringLiteral("PrgBr"));
    m_ilerleme->setValue(0);

    auto* kaydet = DugmeOlustur(this, QStringLiteral("&Kaydet"), QStringLiteral("Command1"));
    auto* liste = DugmeOlustur(this, QStringLiteral("&Liste Al"), QStringLiteral("Command3"));
    auto* cikis = DugmeOlustur(this, QStringLiteral("&Çıkış"), QStringLiteral("Command2"));
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(m_ilerleme, 1);
    dugmeler->addWidget(kaydet);
    dugmeler->addWidget(liste);
    dugmeler->addWidget(cikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addWidget(renkNotu);
    duzen->addWidget(m_izgara, 1);
    duzen->addWidget(aciklama);
    duzen->addLayout(dugmeler);
    resize(1280, 720);

    // Keeps the level in step with the class: a new class text is looked up in sinifKumesi and the
    // result written to Seviye. That write concerns another column, so it cannot set the handler
    // off again in a loop. The lookup uses the definitions held at the moment of the change.
    connect(m_izgara, &grid::SpreadGrid::cellChanged, this, [this](int satir, int kolon) {
        if (kolon == kontrol::Sinif)
            m_izgara->setText(satir, kontrol::Seviye,
                              m_tanimlar.sinifKumesi.deger(m_izgara->text(satir, kolon)));
    });
    connect(kaydet, &QPushButton::clicked, this, &Frm_ogrencibilgi_kontrol::Kaydet);
    connect(liste, &QPushButton::clicked, this, &Frm_ogrencibilgi_kontrol::ListeAl);
    connect(cikis, &QPushButton::clicked, this, &Frm_ogrencibilgi_kontrol::reject);

    VeritabaniAc();
    FormuEkranaOrtala(this);
    // This setting does more than rename the headings: it is also passed to the check, to the save
    // and to the report, so all of them work with the same pair of dates.
    m_okulSgkTarihleri = kurumAyarlari().gSgkIsletmeOkul == 1;
    if (m_okulSgkTarihleri) {
        // Row 0 is the heading row; the students start at row 1.
        m_izgara->setText(0, Giris, QStringLiteral("SGK Başlama Tarihi"));
        m_izgara->setText(0, Cikis, QStringLiteral("SGK Bitiş Tarihi"));
    }
    secimListeleriniDoldur();
    OgrencileriKontrolEt();
}

// Reads the definitions and offers them in the combo columns. If reading fails, m_tanimlar keeps
// its initial state, and the window still opens after the message.
void Frm_ogrencibilgi_kontrol::secimListeleriniDoldur()
{
    try {
        VeritabaniAcikTut();
        m_tanimlar = KontrolTanimlariniOku();
    } catch (const db::Error& hata) {
        ui::messageBox(QStringLiteral("Tanımlar okunamadı:\n") + hata.message(), ui::Buttons::Ok,
                       ui::Icon::Warning, QStringLiteral("Uyarı"));
    }
    m_izgara->setColumnComboItems(kontrol::Isletme, m_tanimlar.isletmeler);
    m_izgara->setColumnComboItems(kontrol::Alan, m_tanimlar.alanlar);
    m_izgara->setColumnComboItems(kontrol::Dal, m_tanimlar.dallar);
    m_izgara->setColumnComboItems(kontrol::Sinif, m_tanimlar.siniflar);
}

// Reads and checks the students, then rebuilds the grid. Entry s of m_okunan belongs to grid row s
// + 1, and Kaydet relies on this pairing, so the two must always be refilled together and the
// grid's rows must not be reordered.
void Frm_ogrencibilgi_kontrol::OgrencileriKontrolEt()
{
    ui::BusyCursor kum;
    // Cleared first, so that after a failed read both the list and the grid are empty and Kaydet
    // finds no old rows to save.
    m_okunan.clear();
    try {
        VeritabaniAcikTut();
        m_okunan = nuvri::OgrencileriKontrolEt(m_tanimlar, m_okulSgkTarihleri);
    } catch (const db::Error& hata) {
        ui::messageBox(QStringLiteral("Öğrenciler okunamadı:\n") + hata.message(), ui::Buttons::Ok,
                       ui::Icon::Warning, QStringLiteral("Uyarı"));
    }
    m_izgara->setMaxRows(0);
    m_izgara->setMaxRows(static_cast<int>(m_okunan.size()));
    // Each cell joins the grid whole, a checked cell with its paint: the grid's view hears of
    // it once (a paint after the text was a third of the fill).
    const QColor hata = hataRengi();
    const QColor dogru = dogruRengi();
    for (int s = 0; s < m_okunan.size(); ++s) {
        const KontrolSatiri& k = m_okunan.at(s);
        for (int kolon = 1; kolon <= kontrol::SutunSayisi; ++kolon) {
            // Three cases: a column that is not checked gets an invalid colour, meaning no paint;
            // a checked one gets the error colour if the row lists it in hatalar, otherwise the
            // colour for correct values.
            const QColor renk = !kontrol::DenetlenenSutunlar().contains(kolon) ? QColor()
                                : k.hatalar.contains(kolon)                    ? hata
                                                                               : dogru;
            m_izgara->setNewCell(s + 1, kolon, k.hucre(kolon), std::nullopt, renk);
        }
    }
}

// Builds one correction for every listed row, changed or not, holding the values as read beside
// the values now in the grid. If the clerk alters the branch in grid row 3, m_okunan.at(2) still
// gives the old branch and simdiki the new one. Without the right to write, nothing is collected.
void Frm_ogrencibilgi_kontrol::Kaydet()
{
    if (!YazmaHakkiKontrol(oturum().gYazmaHakki))
        return;
    QList<KontrolDuzeltmesi> duzeltmeler;
    for (int s = 0; s < m_okunan.size() && s < m_izgara->maxRows(); ++s) {
        // A copy, so overwriting its cells leaves the values as read intact in m_okunan for the
        // comparison.
        KontrolSatiri simdiki = m_okunan.at(s);
        // Columns count from 1 and hucreler from 0, so column 1 goes to hucreler[0]. Each row read
        // must therefore already hold SutunSayisi cells.
        for (int kolon = 1; kolon <= kontrol::SutunSayisi; ++kolon)
            simdiki.hucreler[kolon - 1] = m_izgara->text(s + 1, kolon);
        // The student is identified by kayitli, as read from the database, and not by the number
        // or name now standing in the grid.
        duzeltmeler.append({m_okunan.at(s).kayitli, KontrolDegerleriniAl(m_okunan.at(s)),
                            KontrolDegerleriniAl(simdiki), m_okunan.at(s).degerler});
    }
    m_ilerleme->setRange(0, static_cast<int>(duzeltmeler.size()));
    m_ilerleme->setValue(0);
    TopluBilgiKayitSonucu sonuc;
    {
        ui::BusyCursor kum;
        VeritabaniAcikTut();
        sonuc = KontrolDuzeltmeleriniKaydet(duzeltmeler, m_okulSgkTarihleri);
    }
    // The save is a single call that reports no progress in between, so the bar goes from empty to
    // full in one step.
    m_ilerleme->setValue(m_ilerleme->maximum());
    if (sonuc.eksiksiz())
        ui::messageBox(QStringLiteral("Kayıt işlemi tamamlandı."));
    else
        TopluKayitSorunlariniBildir(sonuc);
    // Runs after a complete and an incomplete save alike: the grid then shows what is really
    // stored, with fresh colours, and the next save compares against those values.
    OgrencileriKontrolEt();
}

// Gathers the rows marked "X" with their current grid texts, so edits not yet saved appear in the
// list too. The same rows go into m_liste without gaps: if grid rows 2 and 5 are marked, they
// become rows 1 and 2 there.
QList<HataliKayitSatiri> Frm_ogrencibilgi_kontrol::HataliSatirlariAktar()
{
    QList<HataliKayitSatiri> satirlar;
    for (int s = 1; s <= m_izgara->maxRows(); ++s) {
        if (m_izgara->text(s, kontrol::Hatali).trimmed() != u"X")
            continue;
        HataliKayitSatiri h;
        for (int kolon = 1; kolon <= kontrol::SutunSayisi; ++kolon) {
            h.hucreler << m_izgara->text(s, kolon);
            // The faulty cells are recognised by their paint alone, so OgrencileriKontrolEt and
            // this test must use the same hataRengi.
            if (m_izgara->cellBackColor(s, kolon) == hataRengi())
                h.isaretli.insert(kolon);
        }
        satirlar.append(h);
    }
    // Only faulty cells are painted below, so the old rows have to go first or their colour could
    // remain under new texts.
    m_liste->setMaxRows(0);
    m_liste->setMaxRows(static_cast<int>(satirlar.size()));
    for (int s = 0; s < satirlar.size(); ++s)
        for (int kolon = 1; kolon <= kontrol::SutunSayisi; ++kolon) {
            m_liste->setText(s + 1, kolon, satirlar.at(s).hucreler.at(kolon - 1));
            if (satirlar.at(s).isaretli.contains(kolon))
                m_liste->setCellBackColor(s + 1, kolon, hataRengi());
        }
    return satirlar;
}

// Previews the report of faulty students. With no faulty row there is nothing to print, and the
// method returns without opening a preview. An unreadable layout is reported to the clerk instead
// of ending the preview with an exception.
void Frm_ogrencibilgi_kontrol::ListeAl()
{
    const QList<HataliKayitSatiri> satirlar = HataliSatirlariAktar();
    if (satirlar.isEmpty())
        return;
    try {
        // Declared before rapor, which keeps its address, so it is destroyed only after the
        // report.
        Act_Hatali_Kayitlar isleyici(satirlar, m_okulSgkTarihleri);
        report::Report rapor(OgrenciRaporDuzeni(QStringLiteral("Act_Hatali_Kayitlar")), &isleyici);
        RaporuOnizle(rapor, &isleyici, Act_Hatali_Kayitlar::disaAktarmaAdi(), this);
    } catch (const report::LayoutError& hata) {
        ui::messageBox(QStringLiteral("Rapor düzeni okunamadı:\n") + QString::fromUtf8(hata.what()),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
    }
}

// Closes the database opened in the constructor. Edits not saved by then are dropped without a
// question.
void Frm_ogrencibilgi_kontrol::reject()
{
    VeritabaniKapat();
    QDialog::reject();
}

} // namespace nuvri
