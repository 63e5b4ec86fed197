/*
 * The dialog that leads the clerk from the staged e-Okul students to the program's own student
 * records. Step one fills a grid with every row ticked, step two collects the ticked rows and
 * hands them to the transfer functions, and step three opens the window for students sharing a
 * number. The grid itself is the working store: the transfer reads its cells and not the list that
 * filled it, so the column order must agree in the headings, the filling and the collecting. The
 * constructor opens the databases and cikis closes them, which the overridden reject also goes
 * through.
 */
#include "eokul/aktarim/frmInternetBilgileriAktar.h"

#include "core/lib/ProgressHelpers.h"

#include "core/lib/ErrorBox.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/PencereKaydi.h"
#include "core/startup/Yetkiler.h"
#include "eokul/aktarim/OgrenciAktarimi.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace nuvri {

namespace {

// The tick column plus the ten student fields. The text list in Ogrenci_bulun must hold this many
// entries, since the loop there indexes it up to this number.
constexpr int kSutunSayisi = 11;

// The parent owns the box and deletes it, so the member pointers are not freed by hand.
QLineEdit* kutu(QWidget* ust, const QString& ad)
{
    auto* k = new QLineEdit(ust);
    k->setObjectName(ad);
    return k;
}

// Shows a character in place of a picture: a ticked box when isaret is true, otherwise an empty
// one.
QToolButton* resimDugmesi(QWidget* ust, const QString& ad, const QString& ipucu, bool isaret)
{
    auto* d = new QToolButton(ust);
    d->setObjectName(ad);
    d->setToolTip(ipucu);
    d->setText(isaret ? QStringLiteral("☑") : QStringLiteral("☐"));
    d->setAutoRaise(true);
    return d;
}

// The bold label in front of each of the three step buttons.
QLabel* adim(QWidget* ust, const QString& metin)
{
    auto* l = new QLabel(metin, ust);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

// Builds the widgets, lays them out, connects them, and only then opens the databases and prepares
// the photo folder. The object names are fixed texts separate from the member names.
frmInternetBilgileriAktar::frmInternetBilgileriAktar(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmInternetBilgileriAktar"));
    setWindowTitle(QStringLiteral("İnternetten Alınan Bilgilerin Sisteme Aktarılması"));

    auto* baslik = new QLabel(
        QStringLiteral("E-OKULDAN ALINAN ÖĞRENCİ BİLGİLERİNİN ARA TABLODAN Nuvri'E AKTARILMASI"),
        this);
    baslik->setObjectName(QStringLiteral("LBL_BASLIK"));
    QFont bf = baslik->font();
    bf.setBold(true);
    bf.setPointSizeF(bf.pointSizeF() * 1.2);
    baslik->setFont(bf);
    baslik->setAlignment(Qt::AlignCenter);

    m_baslSinif = kutu(this, QStringLiteral("wbasl_sinif"));
    m_bitisSinif = kutu(this, QStringLiteral("wbitis_sinif"));
    m_baslOgr = kutu(this, QStringLiteral("wbasl_ogr"));
    m_bitisOgr = kutu(this, QStringLiteral("wbitis_ogr"));
    m_secilen = kutu(this, QStringLiteral("wsecilen_adet"));
    // Read-only because SeciliSay fills it; Aktar reads the number back for its progress text.
    m_secilen->setReadOnly(true);
    m_secilen->setAlignment(Qt::AlignRight);

    m_goster = DugmeOlustur(this, QStringLiteral("E-OKULDAN ALINAN ÖĞRENCİLERİ GÖSTER"), QStringLiteral("Command2"));
    m_aktar = DugmeOlustur(this, QStringLiteral("ÖĞRENCİLERİ ARA TABLODAN Nuvri'E AKTAR"), QStringLiteral("Command4"));
    m_cift = DugmeOlustur(this, QStringLiteral("Nuvri'E AKTARILAN ÖĞRENCİLERİN NUMARASI AYNI OLANLARI TARA"),
                          QStringLiteral("CMD_CIFT_NUMARALAR_Nuvri"));
    m_karsilastir = DugmeOlustur(this, QStringLiteral("E-OKUL Nuvri ÖĞRENCİ KARŞILAŞTIRMA"),
                                 QStringLiteral("CMD_EOKUL_Nuvri_KARSILASTIRMA"));
    m_cikis = DugmeOlustur(this, QStringLiteral("ÇIKIŞ"), QStringLiteral("Command1"));

    // Both buttons share one place. The stack shows the page added first, so "mark all" appears at
    // the start, and each click brings the other one forward.
    m_secimler = new QStackedWidget(this);
    m_sec = resimDugmesi(m_secimler, QStringLiteral("SelectOgrenci"),
                         QStringLiteral("Tümünü işaretle"), true);
    m_birak = resimDugmesi(m_secimler, QStringLiteral("DeselectOgrenci"),
                           QStringLiteral("İşaretleri kaldır"), false);
    m_secimler->addWidget(m_sec);
    m_secimler->addWidget(m_birak);
    // Without a fixed size the stack would take more room than the small button in it.
    m_secimler->setFixedSize(m_sec->sizeHint());

    // Eleven headings and eleven widths, matched by position. Grid columns count from 1, so the
    // blank heading is column 1, the tick.
    m_v1 = SutunluListeIzgarasi(
        this, QStringLiteral("v1"),
        {QStringLiteral(" "), QStringLiteral("ÖĞRENCİ NO"), QStringLiteral("ADI"),
         QStringLiteral("SOYADI"), QStringLiteral("SINIFI"), QStringLiteral("T.C. Kimlik No"),
         QStringLiteral("ALANI"), QStringLiteral("C"), QStringLiteral("DOĞUM TARİHİ"),
         QStringLiteral("DALI"), QStringLiteral("Okul Adı")},
        {3, 11, 14, 14, 8, 13, 22, 3, 12, 22, 24}, true);

    m_durum = new QLabel(this);
    m_durum->setObjectName(QStringLiteral("Label9"));
    m_durum->setWordWrap(true);
    // Room for three lines from the start, so the two-line progress text does not make the layout
    // jump.
    m_durum->setMinimumHeight(m_durum->fontMetrics().lineSpacing() * 3);

    auto* araliklar = new QGridLayout;
    araliklar->addWidget(new QLabel(QStringLiteral(" Başl.Sınıf :"), this), 0, 0);
    araliklar->addWidget(m_baslSinif, 0, 1);
    araliklar->addWidget(new QLabel(QStringLiteral(" Bitiş Sınıf :"), this), 0, 2);
    araliklar->addWidget(m_bitisSinif, 0, 3);
    araliklar->addWidget(new QLabel(QStringLiteral(" Başl.Öğr.No :"), this), 1, 0);
    araliklar->addWidget(m_baslOgr, 1, 1);
    araliklar->addWidget(new QLabel(QStringLiteral(" Bitiş Öğr.No :"), this), 1, 2);
    araliklar->addWidget(m_bitisOgr, 1, 3);
    araliklar->addWidget(new QLabel(QStringLiteral(" Seçilen Adet :"), this), 0, 4);
    araliklar->addWidget(m_secilen, 0, 5);
    araliklar->setColumnStretch(6, 1);

    auto* adimlar = new QGridLayout;
    adimlar->addWidget(adim(this, QStringLiteral("[1.ADIM]")), 0, 0);
    adimlar->addWidget(m_goster, 0, 1);
    adimlar->addWidget(adim(this, QStringLiteral("[2.ADIM]")), 1, 0);
    adimlar->addWidget(m_aktar, 1, 1);
    adimlar->addWidget(adim(this, QStringLiteral("[3.ADIM]")), 2, 0);
    adimlar->addWidget(m_cift, 2, 1);
    adimlar->addWidget(m_karsilastir, 0, 2);
    adimlar->addWidget(m_cikis, 2, 2);
    adimlar->setColumnStretch(3, 1);

    auto* izgaraUstu = new QHBoxLayout;
    izgaraUstu->addWidget(m_secimler);
    izgaraUstu->addStretch();

    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addLayout(araliklar);
    duzen->addLayout(adimlar);
    duzen->addLayout(izgaraUstu);
    // The only row with a stretch factor, so the grid takes the extra height when the window
    // grows.
    duzen->addWidget(m_v1, 1);
    duzen->addWidget(m_durum);
    resize(1100, 680);

    connect(m_goster, &QPushButton::clicked, this, &frmInternetBilgileriAktar::Command2_Click);
    connect(m_aktar, &QPushButton::clicked, this, &frmInternetBilgileriAktar::Aktar);
    connect(m_cift, &QPushButton::clicked, this,
            &frmInternetBilgileriAktar::CiftNumaralariGoster);
    connect(m_karsilastir, &QPushButton::clicked, this,
            &frmInternetBilgileriAktar::KarsilastirmaGoster);
    connect(m_cikis, &QPushButton::clicked, this, &frmInternetBilgileriAktar::cikis);
    connect(m_sec, &QToolButton::clicked, this, &frmInternetBilgileriAktar::SelectOgrenci_Click);
    connect(m_birak, &QToolButton::clicked, this,
            &frmInternetBilgileriAktar::DeselectOgrenci_Click);
    // Clicks in other columns do not change the ticks, so only column 1 triggers a recount.
    connect(m_v1, &grid::SpreadGrid::buttonClicked, this, [this](int, int sutun) {
        if (sutun == 1)
            SeciliSay();
    });
    connect(m_v1, &grid::SpreadGrid::headerClicked, this,
            &frmInternetBilgileriAktar::basligaTiklandi);
    // Each call links one pair, and together they form a chain: the four range boxes, then show,
    // transfer, duplicates, comparison and exit. A new field has to be linked in between its
    // neighbours.
    setTabOrder(m_baslSinif, m_bitisSinif);
    setTabOrder(m_bitisSinif, m_baslOgr);
    setTabOrder(m_baslOgr, m_bitisOgr);
    setTabOrder(m_bitisOgr, m_goster);
    setTabOrder(m_goster, m_aktar);
    setTabOrder(m_aktar, m_cift);
    setTabOrder(m_cift, m_karsilastir);
    setTabOrder(m_karsilastir, m_cikis);

    FormuEkranaOrtala(this);
    // Must come before any button can be pressed, since listing and transfer both use ogrenciDb().
    // Its counterpart is the close in cikis.
    VeritabaniAc();
    // The path is fixed once for the life of the window, and the transfer takes it from this
    // member.
    m_resimKlasoru = eokul::EOkulResimKlasoru();
    // Creates missing parent folders as well, and an existing folder is no error.
    QDir().mkpath(m_resimKlasoru);
}

void frmInternetBilgileriAktar::durum(const QString& metin)
{
    m_durum->setText(metin);
    // Draws the new text at once. Setting it alone only schedules a repaint, which would wait
    // until the long database work returns to the event loop.
    m_durum->repaint();
}

void frmInternetBilgileriAktar::basligaTiklandi(int sutun)
{
    // Only columns 1 to 6, the tick up to the identity number, can be sorted; a click on a later
    // heading does nothing.
    if (sutun < 1 || sutun > 6)
        return;
    // The tick column is the second key, so rows with an equal value in the clicked column are
    // grouped by their tick.
    m_v1->sortRows({{sutun, true}, {1, true}});
}

void frmInternetBilgileriAktar::Command2_Click()
{
    // Drops the black set by an earlier run, so the waiting text shows in the label's default
    // colour.
    m_durum->setStyleSheet(QString());
    durum(QStringLiteral("İnternetten alınan öğrenciler Getiriliyor.Lütfen Bekleyiniz..."));
    Ogrenci_bulun();
    m_durum->setStyleSheet(QStringLiteral("color: black"));
    durum(QStringLiteral("Öğrenciler Getirildi. Öğrencileri işaretledikten sonra, Lütfen "
                         "-Öğrenci Aktar- butonuna tıklayınız..."));
}

void frmInternetBilgileriAktar::Ogrenci_bulun()
{
    // Emptied before the query, so a failed or empty listing does not leave the rows of the
    // previous one on screen, where they could still be transferred.
    m_v1->setMaxRows(0);
    ui::BusyCursor kum;
    std::vector<eokul::EOkulOgrenciSatiri> satirlar;
    try {
        // The four texts fill EOkulAraligi by position: first class, last class, first number,
        // last number. Swapping two of them would still compile.
        satirlar = eokul::EOkulOgrencileriniListele(
            ogrenciDb(), {m_baslSinif->text(), m_bitisSinif->text(), m_baslOgr->text(),
                          m_bitisOgr->text()});
    } catch (const db::Error& e) {
        GenelHataMesaji(e.primaryCode(), e.message(), QStringLiteral("Ogrenci_bulun"), true);
        return;
    }
    // The rows have to exist before their cells are written.
    m_v1->setMaxRows(int(satirlar.size()));
    // Grid rows count from 1 and the vector from 0, hence r - 1.
    for (int r = 1; r <= int(satirlar.size()); ++r) {
        const eokul::EOkulOgrenciSatiri& s = satirlar[size_t(r - 1)];
        // The leading "1" ticks each student as he is listed; the rest follows the headings. Aktar
        // reads the cells back by these same positions.
        const QStringList metinler{QStringLiteral("1"), s.numara,      s.adi,       s.soyadi,
                                   s.sinif,            s.tcKimlikNo,  s.alan,      s.cinsiyet,
                                   s.dogumTarihi,      s.dal,         s.okulAdi};
        for (int c = 1; c <= kSutunSayisi; ++c)
            m_v1->setText(r, c, metinler.at(c - 1));
    }
}

// Counts all rows anew on each call instead of adding or subtracting one, so the figure does not
// depend on what was shown before.
void frmInternetBilgileriAktar::SeciliSay()
{
    int adet = 0;
    for (int r = 1; r <= m_v1->maxRows(); ++r)
        if (m_v1->text(r, 1).trimmed() == QLatin1String("1"))
            ++adet;
    m_secilen->setText(QString::number(adet));
}

void frmInternetBilgileriAktar::SelectOgrenci_Click()
{
    for (int r = 1; r <= m_v1->maxRows(); ++r)
        m_v1->setText(r, 1, QStringLiteral("1"));
    // Once all are ticked, the button for clearing the ticks takes this place.
    m_secimler->setCurrentWidget(m_birak);
}

void frmInternetBilgileriAktar::DeselectOgrenci_Click()
{
    for (int r = 1; r <= m_v1->maxRows(); ++r)
        m_v1->setText(r, 1, QStringLiteral("0"));
    // And back again: with no ticks left, the button for marking all is offered.
    m_secimler->setCurrentWidget(m_sec);
}

void frmInternetBilgileriAktar::SinifAktar()
{
    // Any registration type other than 0 is passed as true for the summer-internship flag, which
    // matters only for classes not yet stored. A db::Error is not caught here; Aktar handles it.
    eokul::EOkulSiniflariniAktar(ogrenciDb(), kurumAyarlari().gSgkTescilTuru != 0);
}

void frmInternetBilgileriAktar::Aktar()
{
    // No, Cancel and closing the box all end here, since only Yes goes on.
    if (ui::messageBox(QStringLiteral("Ekrandaki Öğrenciler Nuvri Programına Aktarılacaktır.\n\n\n"
                                      "Nuvri Programına Aktarım Tamamlandıktan Sonra,\n\n"
                                      "Otomatik Olarak, 3.Adım Olan,\n\n"
                                      "Öğrenci Numarası Aynı Olan Öğrencilerin Taraması "
                                      "Yapılacaktır..\n\n\n"
                                      "Devam Etmek İstiyormusunuz?"),
                       ui::Buttons::YesNoCancel, ui::Icon::Question,
                       QStringLiteral("DİKKAT")) != ui::Answer::Yes)
        return;
    // Asked before the first write. The classes are the first thing written, so this check must
    // stay above them.
    if (!YazmaHakkiKontrol(oturum().gYazmaHakki))
        return;

    std::vector<eokul::EOkulOgrenciSatiri> isaretliler;
    // Reads the rows as they stand in the grid now, in its current sort order, which is also the
    // order of writing. After a stop, the students left out are therefore the ones further down.
    for (int r = 1; r <= m_v1->maxRows(); ++r) {
        if (m_v1->text(r, 1).trimmed() != QLatin1String("1"))
            continue;
        eokul::EOkulOgrenciSatiri s;
        s.numara = m_v1->text(r, 2);
        s.adi = m_v1->text(r, 3);
        s.soyadi = m_v1->text(r, 4);
        s.sinif = m_v1->text(r, 5);
        s.tcKimlikNo = m_v1->text(r, 6);
        s.alan = m_v1->text(r, 7);
        s.cinsiyet = m_v1->text(r, 8);
        s.dogumTarihi = m_v1->text(r, 9);
        s.dal = m_v1->text(r, 10);
        s.okulAdi = m_v1->text(r, 11);
        isaretliler.push_back(s);
    }

    // Declared outside the block below because the report after it needs the result.
    eokul::EOkulAktarimSonucu sonuc;
    {
        // The block limits the busy cursor to the work itself, so it is gone before the closing
        // messages ask for a click.
        ui::BusyCursor kum;
        try {
            // Classes go first, and an error here ends the transfer before any student is written.
            SinifAktar();
        } catch (const db::Error& e) {
            GenelHataMesaji(e.primaryCode(), e.message(), QStringLiteral("SinifAktar"), true);
            return;
        }
        const QString adim = QStringLiteral("Öğrenciler Aktarılıyor.Lütfen Bekleyin...");
        durum(adim);
        // Used only in the status text; the long-operation helper gets the size of the collected
        // list.
        const int secilen = m_secilen->text().trimmed().toInt();
        // Each student is written on his own: the clerk's "İptal" keeps those written before.
        UzunIslem islem(adim, static_cast<int>(isaretliler.size()));
        sonuc = eokul::EOkulOgrencileriniAktar(
            ogrenciDb(), isaretliler, m_resimKlasoru, oturum().gOgrenciResimYolu,
            [&](int sayilan) {
                // Selected count first, then the running one: with 120 selected and 35 done the
                // second line reads "120 / 35".
                durum(adim + u'\n' + QString::number(secilen) + QStringLiteral(" / ") +
                      QString::number(sayilan));
                // The answer goes straight back to the transfer loop, where false ends the run
                // after the current student.
                return islem.adim(sayilan);
            });
        // Runs after a stopped transfer too, since the definitions come from the staging table and
        // not from the ticked rows. An error is shown, but the students already written stay and
        // the report still follows.
        try {
            eokul::EOkulAlanlariniEkle(ogrenciDb());
            eokul::EOkulDallariniEkle(ogrenciDb());
        } catch (const db::Error& e) {
            GenelHataMesaji(e.primaryCode(), e.message(), QStringLiteral("Aktar"), true);
        }
    }
    m_durum->setStyleSheet(QStringLiteral("color: black"));
    durum(sonuc.durduruldu ? QStringLiteral("Öğrenci Aktarımı Durduruldu...")
                           : QStringLiteral("Öğrenci Aktarımı Tamamlandı..."));

    // Gathers up to four sections, each only when it has something to say, so one box appears at
    // most and none after a run without remarks.
    QStringList notlar;
    if (sonuc.durduruldu)
        notlar << QStringLiteral(
                      "İşlem durduruldu. %1 öğrenci aktarıldı; sonraki öğrenciler aktarılmadı.")
                      .arg(sonuc.aktarilan);
    if (!sonuc.yazilmayanlar.isEmpty())
        notlar << QStringLiteral("Aktarılmayan öğrenciler:\n") +
                      sonuc.yazilmayanlar.join(u'\n');
    if (!sonuc.hatalar.isEmpty())
        notlar << QStringLiteral("Kaydedilemeyen öğrenciler:\n") + sonuc.hatalar.join(u'\n');
    if (!sonuc.fotografHatalari.isEmpty())
        notlar << QStringLiteral("Aktarılmayan resimler:\n") +
                      sonuc.fotografHatalari.join(u'\n');
    if (!notlar.isEmpty())
        ui::messageBox(notlar.join(QStringLiteral("\n\n")), ui::Buttons::Ok,
                       ui::Icon::Warning, QStringLiteral("Uyarı"));
    // The scan announced in the opening question. It also follows a stopped run, because some
    // students may have been written by then.
    CiftNumaralariGoster();
}

void frmInternetBilgileriAktar::CiftNumaralariGoster()
{
    // The window has this dialog as parent and a unique_ptr as owner. Deleting it here takes it
    // off the parent's child list, so it is not deleted twice, and repeated openings do not pile
    // up.
    std::unique_ptr<QWidget> pencere(
        PencereOlustur(QStringLiteral("Frm_CiftOlanNumaralar"), this));
    // The cast gives null for a missing window or one that is not a dialog, and then nothing
    // opens. exec returns only when the window is closed, so the pointer outlives its use.
    if (auto* d = qobject_cast<QDialog*>(pencere.get()))
        d->exec();
}

void frmInternetBilgileriAktar::KarsilastirmaGoster()
{
    // Owned and shown in the same way as the duplicates window.
    std::unique_ptr<QWidget> pencere(
        PencereOlustur(QStringLiteral("Frm_EOkulNuvriKarsilastirma"), this));
    if (auto* d = qobject_cast<QDialog*>(pencere.get()))
        d->exec();
}

void frmInternetBilgileriAktar::cikis()
{
    VeritabaniKapat();
    // Calls the base version by name: a plain reject() would reach the override below, which calls
    // cikis again without end.
    QDialog::reject();
}

// Escape and the window's close button arrive here through QDialog, so the databases are closed on
// those ways out as well as by the exit button.
void frmInternetBilgileriAktar::reject()
{
    cikis();
}

} // namespace nuvri
