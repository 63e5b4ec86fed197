/*
 * Repairs database files and checks their structure, in two dialogs. In frmBakim, baslat closes
 * the databases and RepairAllDatabase sends KURUM.MDB and then the data folder's files through
 * dosyaBak, which repairs a file and adds a grid row with the verdict of YapiKontrolu. Rows marked
 * BOZUK are then taken in turn: BozukDosyayiGeriYukle lists the zip backups and keeps the row in
 * m_bozukSatir, and yedektenGeriYukle replaces the file while the pass waits for the panel to
 * close. Frm_Dosya_Bakimi1 treats only the working year's database, through DosyaBakimiYap, and
 * shows a mark per step.
 */
#include "maintenance/EskiBakimPencereleri.h"

#include "core/lib/ErrorBox.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/Shutdown.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "maintenance/DosyaBakimi.h"
#include "platform/archive/Archive.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Repair.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace nuvri {

namespace {

// Column numbers of vaSpread1; their order must match the heading list given to izgara in the
// constructor.
enum Sutun { kYil, kDosyaAdi, kTamir, kKontrol };

// "2024-2025" for a year database "OG<school><yyyy>.MDB"; empty for any other file.
QString dosyaYili(const QString& ad)
{
    // QFileInfo drops the folder, so a full path works as well as a bare name; dosyaBak passes the
    // full path.
    const QString kok = QFileInfo(ad).completeBaseName();
    // Seven characters are the least that can hold "OG", one character of the school and four year
    // digits.
    if (!kok.startsWith(QLatin1String("OG"), Qt::CaseInsensitive) || kok.size() < 7)
        return {};
    bool sayi = false;
    // Only the last four characters count, so the school part may have any length: "OG1232024"
    // gives 2024 and the result "2024-2025". If they are no number, the year stays empty.
    const int yil = kok.right(4).toInt(&sayi);
    return sayi ? QStringLiteral("%1-%2").arg(yil).arg(yil + 1) : QString();
}

// A ticked cell that stands for a step that succeeded. A failed repair gets a plain item instead,
// which has no check state and so shows no box at all.
QTableWidgetItem* isaretliHucre()
{
    auto* h = new QTableWidgetItem;
    h->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    h->setCheckState(Qt::Checked);
    h->setBackground(Qt::white);
    return h;
}

// Builds an empty grid whose column count follows from the headings. Rows are appended later, one
// for each file or backup; cell text cannot be typed over, and one whole row is selected at a
// time.
QTableWidget* izgara(const QString& ad, const QStringList& basliklar)
{
    auto* t = new QTableWidget(0, int(basliklar.size()));
    t->setObjectName(ad);
    t->setHorizontalHeaderLabels(basliklar);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->verticalHeader()->setDefaultSectionSize(22);
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

}  // namespace

// The comparison goes one way and looks at table names alone: a table of the template that the
// file lacks fails the check, while additional tables in the file do not matter. Letter case is
// ignored in the names.
bool YapiKontrolu(const QString& dosya, const QString& programYolu)
{
    // Upper case makes the choice of template independent of how the file name is written on disk.
    const QString ad = QFileInfo(dosya).fileName().toUpper();
    QString sablon;
    if (ad == u"KURUM.MDB")
        sablon = QStringLiteral("Kurum.MDX");
    else if (ad.startsWith(u"OG"))
        sablon = QStringLiteral("Ogrenci.MDX");
    // A file that is not there has nothing to be damaged, so it passes.
    if (!QFileInfo::exists(dosya))
        return true;
    try {
        db::Database d = db::Database::open(dosya, db::OpenMode::ReadOnly);
        // No template applies to this file, so the database's own integrity check decides.
        if (sablon.isEmpty())
            return d.integrityOk();
        const QString sablonYolu = DosyaYoluHarfDuyarsiz(programYolu + QStringLiteral("/Mdx"), sablon);
        // Without its template the structure cannot be confirmed, and the answer is the same as
        // for a damaged file.
        if (!QFileInfo::exists(sablonYolu))
            return false;
        db::Database s = db::Database::open(sablonYolu, db::OpenMode::ReadOnly);
        const QStringList tablolar = d.tableNames();
        for (const QString& t : s.tableNames())
            if (!tablolar.contains(t, Qt::CaseInsensitive))
                return false;
        return true;
    } catch (const db::Error&) {
        // A database error while opening or reading either file counts as a failed check, so
        // callers get a plain yes or no and need not catch db::Error.
        return false;
    }
}

// --- frmBakim --------------------------------------------------------------------------------

frmBakim::frmBakim(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBakim"));
    setWindowTitle(QStringLiteral("Bakım İşlemi"));
    setModal(true);
    auto* ana = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("BAKIM İŞLEMİNİ BAŞLATINIZ"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setStyleSheet(QStringLiteral("font-weight: bold;"));
    ust->addWidget(Label1, 1);
    cmdBak = new QPushButton(QStringLiteral("&Başlat"));
    cmdBak->setObjectName(QStringLiteral("cmdBak"));
    cmdCik = new QPushButton(QStringLiteral("Çı&kış"));
    cmdCik->setObjectName(QStringLiteral("cmdCik"));
    cmdBak->setDefault(true);
    ust->addWidget(cmdBak);
    ust->addWidget(cmdCik);
    ana->addLayout(ust);

    Frame1 = new QFrame;
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    auto* ilerleme = new QVBoxLayout(Frame1);
    auto* adlar = new QHBoxLayout;
    Lbl_FirstYil = new QLabel;
    Lbl_FirstYil->setObjectName(QStringLiteral("Lbl_FirstYil"));
    Lbl_DosyaAdi = new QLabel;
    Lbl_DosyaAdi->setObjectName(QStringLiteral("Lbl_DosyaAdi"));
    Lbl_DosyaAdi->setAlignment(Qt::AlignCenter);
    Lbl_Last_Yil = new QLabel;
    Lbl_Last_Yil->setObjectName(QStringLiteral("Lbl_Last_Yil"));
    adlar->addWidget(Lbl_FirstYil);
    adlar->addWidget(Lbl_DosyaAdi, 1);
    adlar->addWidget(Lbl_Last_Yil);
    ilerleme->addLayout(adlar);
    Lbl_PrgBar = new QProgressBar;
    Lbl_PrgBar->setObjectName(QStringLiteral("Lbl_PrgBar"));
    Lbl_PrgBar->setTextVisible(false);
    ilerleme->addWidget(Lbl_PrgBar);
    Lbl_Yuzde = new QLabel;
    Lbl_Yuzde->setObjectName(QStringLiteral("Lbl_Yuzde"));
    Lbl_Yuzde->setAlignment(Qt::AlignCenter);
    Lbl_Yuzde->setStyleSheet(QStringLiteral("color: #c00000;"));
    ilerleme->addWidget(Lbl_Yuzde);
    ana->addWidget(Frame1);

    // The headings stand in the order of the Sutun values, which address the cells everywhere
    // else.
    vaSpread1 = izgara(QStringLiteral("vaSpread1"), {QStringLiteral("YIL"), QStringLiteral("DOSYA ADI"),
                                                     QStringLiteral("TAMİR"), QStringLiteral("KONTROL")});
    vaSpread1->setColumnWidth(kYil, 90);
    vaSpread1->setColumnWidth(kDosyaAdi, 170);
    vaSpread1->setColumnWidth(kTamir, 60);
    ana->addWidget(vaSpread1, 1);

    Frame2 = new QFrame;
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setFrameShape(QFrame::StyledPanel);
    auto* geri = new QVBoxLayout(Frame2);
    vaSpread2 = izgara(QStringLiteral("vaSpread2"), {QStringLiteral("Yedek Alınan Tarih"), QStringLiteral("Yedek Adı")});
    vaSpread2->setColumnWidth(0, 140);
    geri->addWidget(vaSpread2);
    auto* geriDugmeler = new QHBoxLayout;
    geriDugmeler->addStretch();
    Command2 = new QPushButton(QStringLiteral("Yedek'ten Geriye Yükle"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command1 = new QPushButton(QStringLiteral("Çı&kış"));
    Command1->setObjectName(QStringLiteral("Command1"));
    geriDugmeler->addWidget(Command2);
    geriDugmeler->addWidget(Command1);
    geri->addLayout(geriDugmeler);
    // The restore panel stays hidden until BozukDosyayiGeriYukle has backups to offer. Its
    // visibility is also the signal that RepairAllDatabase waits on.
    Frame2->hide();
    ana->addWidget(Frame2);

    connect(cmdBak, &QPushButton::clicked, this, &frmBakim::baslat);
    connect(cmdCik, &QPushButton::clicked, this, &QDialog::accept);
    connect(Command2, &QPushButton::clicked, this, &frmBakim::yedektenGeriYukle);
    // Leaving the panel without restoring only hides it; that is enough to let the pass go on to
    // the next damaged file.
    connect(Command1, &QPushButton::clicked, Frame2, &QWidget::hide);

    RecordsetKapat();
    // The databases are closed as soon as the window is built, and baslat closes them again
    // because time may have passed before the pass begins.
    TumVeritabanlariniKapat();
    resize(560, 480);
}

void frmBakim::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The flag keeps a second show event, for instance after the window was hidden, from starting
    // the pass again.
    if (OtomatikBaslat && !m_basladi) {
        m_basladi = true;
        Label1->setText(QStringLiteral("LÜTFEN BEKLEYİNİZ!"));
        // The zero timer puts the pass off until control is back in the event loop, so the show
        // event finishes first and baslat can call accept on a window that is already open.
        QTimer::singleShot(0, this, &frmBakim::baslat);
    }
}

QString frmBakim::yedekKlasoru() const
{
    return oturum().gProgramYolu + QLatin1Char('/') + oturum().gOkulNo;
}

void frmBakim::baslat()
{
    if (!OtomatikBaslat) {
        // Every other user leaves first; "PROGRAMDAN ÇIK" ends the program here.
        Frm_bakimuyari uyari(this);
        uyari.exec();
    }
    TumVeritabanlariniKapat();
    RepairAllDatabase();
    // An automatic run needs no one to read the grid, so the window closes itself once the pass
    // and any restores are over.
    if (OtomatikBaslat)
        accept();
}

// Repairs one file, then checks it and appends its row. A missing file is skipped without a row
// and counts as done, so the caller goes on; false is returned only after the user chose to abort.
bool frmBakim::dosyaBak(const QString& yol)
{
    if (!QFileInfo::exists(yol))
        return true;
    Lbl_DosyaAdi->setText(QFileInfo(yol).fileName());
    bool onarildi = false;
    // The loop exists for the retry after a locked file. A successful repair, or an error of
    // another kind, leaves it at the break below.
    for (;;) {
        try {
            db::repairFile(yol);
            onarildi = true;
        } catch (const db::Error& e) {
            if (e.kind() == db::ErrorKind::Locked) {
                const ui::Answer a = ui::messageBox(
                    QDir::toNativeSeparators(yol) + QStringLiteral("\nDOSYASI BAŞKA BİR TERMİNALDE KULLANILMAKTADIR."),
                    ui::Buttons::AbortRetryIgnore, ui::Icon::Critical, QString(), 2);
                if (a == ui::Answer::Abort) {
                    accept();
                    ProgramiSonlandir(0);
                    return false;
                }
                if (a == ui::Answer::Retry)
                    continue;
                // Ignoring a locked file leaves it without a row: it was not repaired, is not
                // checked, and will not be offered for restore.
                return true;
            }
        }
        break;
    }
    const int satir = vaSpread1->rowCount();
    vaSpread1->insertRow(satir);
    vaSpread1->setItem(satir, kYil, new QTableWidgetItem(dosyaYili(yol)));
    vaSpread1->setItem(satir, kDosyaAdi, new QTableWidgetItem(QFileInfo(yol).fileName()));
    // A failed repair leaves this cell empty but does not settle the verdict, since the structure
    // check below still runs on the file.
    vaSpread1->setItem(satir, kTamir, onarildi ? isaretliHucre() : new QTableWidgetItem);
    if (YapiKontrolu(yol, oturum().gProgramYolu)) {
        vaSpread1->setItem(satir, kKontrol, isaretliHucre());
    } else {
        // This text is more than a label: RepairAllDatabase finds the damaged rows by comparing
        // the cell with exactly "BOZUK", so both places must change together.
        auto* h = new QTableWidgetItem(QStringLiteral("BOZUK"));
        h->setBackground(Qt::red);
        vaSpread1->setItem(satir, kKontrol, h);
    }
    // The full path travels with the row, because the visible name alone does not tell the folder.
    // yedektenGeriYukle reads it back as the target of the restore.
    vaSpread1->item(satir, kDosyaAdi)->setData(Qt::UserRole, yol);
    return true;
}

// Works in two passes: first all files are repaired and checked with the window disabled, then the
// damaged rows are offered for restore with the window enabled, since the user has to work in the
// panel.
void frmBakim::RepairAllDatabase()
{
    try {
        const QString veri = VeriKlasoru();
        const QStringList dosyalar = VeriDosyalariListele(veri);
        setEnabled(false);
        ui::BusyCursor kum;
        Lbl_PrgBar->setRange(0, 100);
        Lbl_PrgBar->setValue(0);
        if (!dosyalar.isEmpty()) {
            Lbl_FirstYil->setText(dosyalar.first());
            Lbl_Last_Yil->setText(dosyalar.last());
        }
        // KURUM.MDB goes first and is not part of the percentage, which counts the listed data
        // files alone.
        if (!dosyaBak(DosyaYoluHarfDuyarsiz(oturum().gProgramYolu, QStringLiteral("KURUM.MDB"))))
            return;
        for (int i = 0; i < dosyalar.size(); ++i) {
            if (!dosyaBak(veri + QLatin1Char('/') + dosyalar.at(i)))
                return;
            // Counted after the file is finished, so the bar ends at exactly 100: three files give
            // 33, 67 and 100. An empty list never enters the loop, so there is no division by
            // zero.
            const int yuzde = int(std::lround(100.0 * (i + 1) / dosyalar.size()));
            Lbl_PrgBar->setValue(yuzde);
            Lbl_Yuzde->setText(QStringLiteral("%") + QString::number(yuzde) + QStringLiteral(" TAMAMLANDI"));
        }
    } catch (const std::exception& e) {
        GenelHataMesaji(0, QString::fromUtf8(e.what()), QStringLiteral("RepairAllDatabase"), true);
    }
    // Placed after the catch so that the window becomes usable again when an exception cut the
    // pass short; rows added before that are still offered for restore below.
    setEnabled(true);
    // Each damaged file in turn, waiting while its restore panel is open.
    for (int r = 0; r < vaSpread1->rowCount(); ++r) {
        if (vaSpread1->item(r, kKontrol)->text() != u"BOZUK")
            continue;
        vaSpread1->setCurrentCell(r, kDosyaAdi);
        BozukDosyayiGeriYukle(r);
        // BozukDosyayiGeriYukle returns at once, with the panel open or not. This inner event loop
        // keeps the window alive and sleeps between events until the panel is hidden, by a
        // restore, by its exit button or with the window itself.
        while (Frame2->isVisible())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // The grid is only ever appended to, so the start button is closed after one pass; a second
    // one would list the files twice.
    cmdBak->setEnabled(false);
    cmdCik->setFocus();
}

// Asks about one damaged row and, if there are zip backups, opens the panel with them. On a
// refusal or an empty folder the panel stays hidden, and the caller's wait ends immediately.
void frmBakim::BozukDosyayiGeriYukle(int satir)
{
    const QString yil = vaSpread1->item(satir, kYil)->text();
    const QString ad = vaSpread1->item(satir, kDosyaAdi)->text();
    if (ui::messageBox(yil + QStringLiteral(" Yılına Ait ") + ad +
                           QStringLiteral(" Dosyasında Bozukluk Bulunmuştur. Bu Dosyayı Yedeklerden Geriye Yüklemek İstermisiniz ?"),
                       ui::Buttons::YesNo, ui::Icon::Warning) != ui::Answer::Yes)
        return;
    QFileInfoList zipler = QDir(yedekKlasoru()).entryInfoList({QStringLiteral("*.zip")}, QDir::Files);
    if (zipler.isEmpty()) {
        ui::messageBox(QStringLiteral("Hard Disk Üzerine Alınmış Yedek Bulunamadı. Diskete Alınmış Yedekleriniz Varsa Onları Geriye Yükleyiniz !"),
                       ui::Buttons::Ok, ui::Icon::Warning);
        return;
    }
    // Newest first, by the file's own time (the shown date alone would sort by day).
    std::sort(zipler.begin(), zipler.end(),
              [](const QFileInfo& a, const QFileInfo& b) { return a.lastModified() > b.lastModified(); });
    // Remembers which file the panel is for. yedektenGeriYukle has no parameter and takes its
    // name, year and target path from this row.
    m_bozukSatir = satir;
    // Clears the list left from an earlier damaged file.
    vaSpread2->setRowCount(0);
    for (const QFileInfo& z : zipler) {
        const int r = vaSpread2->rowCount();
        vaSpread2->insertRow(r);
        vaSpread2->setItem(r, 0, new QTableWidgetItem(z.lastModified().toString(QStringLiteral("dd.MM.yyyy"))));
        vaSpread2->setItem(r, 1, new QTableWidgetItem(z.fileName()));
    }
    // The newest backup is preselected, so the restore button works without a click in the list.
    vaSpread2->setCurrentCell(0, 0);
    Frame2->show();
    Frame2->raise();
}

// Unpacks the chosen zip into a TEMP folder, looks for the damaged file in it and copies that over
// the target. On a failure the panel stays open, so another backup can be tried.
void frmBakim::yedektenGeriYukle()
{
    const int r = vaSpread2->currentRow();
    if (r < 0 || m_bozukSatir < 0 || vaSpread2->item(r, 0)->text().isEmpty())
        return;
    const QString temp = yedekKlasoru() + QStringLiteral("/TEMP");
    const QString yil = vaSpread1->item(m_bozukSatir, kYil)->text();
    const QString ad = vaSpread1->item(m_bozukSatir, kDosyaAdi)->text();
    const QString hedef = vaSpread1->item(m_bozukSatir, kDosyaAdi)->data(Qt::UserRole).toString();
    // The preferred name inside the zip, such as "2024-2025/OG1232024.MDB". A file without a year,
    // such as KURUM.MDB, is looked for by its bare name.
    const QString giris = yil.isEmpty() ? ad : yil + QLatin1Char('/') + ad;
    const archive::ExpandResult acilan =
        archive::expandFresh(yedekKlasoru() + QLatin1Char('/') + vaSpread2->item(r, 1)->text(), temp);
    if (!acilan.ok) {
        QDir(temp).removeRecursively();
        ui::messageBox(QStringLiteral("YEDEKLER GERİ ALINAMADI."));
        return;
    }
    // The entry under the year's folder, or the file itself at the top, in any letter case.
    QString bulunan;
    for (const QString& f : acilan.files) {
        const QString n = QString(f).replace(QLatin1Char('\\'), QLatin1Char('/'));
        // The entry in the year's folder wins wherever it stands in the list, even over a
        // top-level match found earlier; the top-level name is accepted only while nothing has
        // been found.
        if (n.compare(giris, Qt::CaseInsensitive) == 0 || (bulunan.isEmpty() && n.compare(ad, Qt::CaseInsensitive) == 0))
            bulunan = f;
    }
    if (bulunan.isEmpty()) {
        QDir(temp).removeRecursively();
        ui::messageBox(QStringLiteral("Bozuk Dosya Yedek İçerisinde Bulunamadı."), ui::Buttons::Ok, ui::Icon::Warning);
        return;
    }
    // The damaged file is replaced only by a complete copy, renamed over it.
    const bool tamam = DosyaKopyalaYerineKoy(temp + QLatin1Char('/') + bulunan, hedef, true);
    // The unpacked files go on success and failure alike, but only after the copy, which reads
    // from this folder.
    QDir(temp).removeRecursively();
    if (!tamam) {
        ui::messageBox(QStringLiteral("YEDEKLER GERİ ALINAMADI."));
        return;
    }
    // With "BOZUK" gone from the cell, the row no longer counts as damaged.
    vaSpread1->item(m_bozukSatir, kKontrol)->setText(QStringLiteral("Yedekten Yüklendi."));
    vaSpread1->item(m_bozukSatir, kKontrol)->setBackground(Qt::white);
    // Hiding the panel releases the wait in RepairAllDatabase.
    Frame2->hide();
}

// --- Frm_Dosya_Bakimi1 -----------------------------------------------------------------------

namespace {

void isaretle(QLabel* l, int durum)  // 0 running, 1 failed, 2 done, -1 cleared
{
    static const QString metin[] = {QStringLiteral("✔"), QStringLiteral("⊘"), QStringLiteral("✔")};
    static const QString renk[] = {QStringLiteral("#909090"), QStringLiteral("#d01010"), QStringLiteral("#1a8f1a")};
    // Negative values must leave here, because the state is used below as the index into both
    // tables.
    if (durum < 0) {
        l->clear();
        return;
    }
    l->setText(metin[durum]);
    l->setStyleSheet(QStringLiteral("color: %1; font-weight: bold; font-size: 16pt;").arg(renk[durum]));
}

}  // namespace

Frm_Dosya_Bakimi1::Frm_Dosya_Bakimi1(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_Dosya_Bakimi1"));
    setWindowTitle(QStringLiteral("Dosya Bakım İşlemi"));
    setModal(true);
    auto* ana = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("*****  Bakım işlemine başlamadan önce lütfen **** YEDEK alınız."));
    Label1->setObjectName(QStringLiteral("Label1"));
    // The grey of the disabled state is half of the blinking: the timer switches the label between
    // enabled and disabled, and the style sheet turns that into red and grey.
    Label1->setStyleSheet(QStringLiteral("QLabel { color: #d00000; font-weight: bold; } QLabel:disabled { color: #a0a0a0; }"));
    ana->addWidget(Label1);
    auto* adimlar = new QGridLayout;
    Image1 = new QLabel;
    Image1->setObjectName(QStringLiteral("Image1"));
    Image2 = new QLabel;
    Image2->setObjectName(QStringLiteral("Image2"));
    for (QLabel* l : {Image1, Image2})
        l->setFixedWidth(28);
    adimlar->addWidget(Image1, 0, 0);
    adimlar->addWidget(new QLabel(QStringLiteral("Verilerinizde var olan hatalar onarılıyor.")), 0, 1);
    adimlar->addWidget(Image2, 1, 0);
    adimlar->addWidget(new QLabel(QStringLiteral("Verileriniz düzenleniyor.")), 1, 1);
    adimlar->setColumnStretch(1, 1);
    ana->addLayout(adimlar);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    Command1 = new QPushButton(QStringLiteral("&Bakım İşlemine Başla"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("Çı&kış"));
    Command2->setObjectName(QStringLiteral("Command2"));
    dugmeler->addWidget(Command1);
    dugmeler->addWidget(Command2);
    ana->addLayout(dugmeler);
    connect(Command1, &QPushButton::clicked, this, &Frm_Dosya_Bakimi1::bakim);
    connect(Command2, &QPushButton::clicked, this, &QDialog::accept);
    Timer1 = new QTimer(this);
    // The label changes every half second, so a full blink takes one second.
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, [this] { Label1->setEnabled(!Label1->isEnabled()); });
    Timer1->start();
    resize(480, sizeHint().height());
}

void Frm_Dosya_Bakimi1::bakim()
{
    ui::BusyCursor kum;
    isaretle(Image1, -1);
    isaretle(Image2, -1);
    // The paths come from the session's working year; the window offers no choice of year.
    const BakimDosyalari d = BakimDosyalariniBul(oturum().gDersYili);
    // The databases are closed before the file is touched and opened again at the end of the
    // method, which every branch reaches.
    WorkspaceKapat();
    if (!QFileInfo::exists(d.veritabani)) {
        isaretle(Image1, 1);
        isaretle(Image2, 1);
        ui::messageBox(QStringLiteral("Veri Dosyalarınız Bulunamadı."), ui::Buttons::Ok, ui::Icon::Information);
    } else {
        isaretle(Image1, 0);
        const BakimAdimlari a = DosyaBakimiYap(d);
        // The steps run in order, so a failed repair means that compaction did not succeed either,
        // and both marks turn red.
        if (a.hataAdimi == BakimAdimlari::Onarim) {
            isaretle(Image1, 1);
            isaretle(Image2, 1);
            ui::messageBox(QStringLiteral("Veri dosyalarınız var olan hatalar onarılamadı.") + QLatin1Char('\n') + a.hata,
                           ui::Buttons::Ok, ui::Icon::Critical);
        } else if (a.hataAdimi != BakimAdimlari::Tamam) {
            isaretle(Image1, 2);
            isaretle(Image2, 1);
            ui::messageBox(QStringLiteral("Veri dosyalarınız düzenlenemedi.") + QLatin1Char('\n') + a.hata,
                           ui::Buttons::Ok, ui::Icon::Critical);
        } else {
            isaretle(Image1, 2);
            isaretle(Image2, 2);
            ui::messageBox(QStringLiteral("Bakım işlemi başarı ile tamamlandı."), ui::Buttons::Ok, ui::Icon::Information);
        }
    }
    VeritabaniAc();
}

}  // namespace nuvri
