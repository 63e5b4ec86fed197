/*
 * Repairs and compacts the database of one school year and shows how far that got. The window
 * Frm_Bakim passes the chosen year to YilVeritabaniBakimi, which closes the program's databases,
 * has DosyaBakimiYap do the file work and opens them again. The step that failed travels back in
 * BakimAdimlari and is turned into marks and a message for the window. Frm_bakimuyari is a
 * separate warning that either lets the user go on or ends the program.
 */
#include "maintenance/DosyaBakimi.h"

#include "core/lib/Shutdown.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Error.h"
#include "platform/db/FileMode.h"
#include "platform/db/FileUse.h"
#include "platform/db/Repair.h"
#include "platform/ui/Dialogs.h"

#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace nuvri {

QStringList BakimDonemleri(const QString& calismaYili)
{
    // The list reaches at least 2025-2026 and grows with the working year: "2027-2028" is read as
    // 2027 and makes 2027-2028 the last entry. Text that does not start with a four-digit number
    // leaves the end at 2025.
    int son = 2025;
    bool sayi = false;
    const int calisma = calismaYili.left(4).toInt(&sayi);
    if (sayi && calisma > son && calisma < 10000)
        son = calisma;
    QStringList yillar;
    for (int y = 1980; y <= son; ++y)
        yillar << QStringLiteral("%1-%2").arg(y).arg(y + 1);
    return yillar;
}

BakimDosyalari BakimDosyalariniBul(const QString& dersYili)
{
    BakimDosyalari d;
    d.veritabani = YilVeritabaniYolu(oturum().gOkulNo, dersYili);
    // Four characters are cut for the dot and a three-letter extension, so the copy lies beside
    // the database under the same base name.
    d.mdt = d.veritabani.left(d.veritabani.size() - 4) + QStringLiteral(".Mdt");
    return d;
}

BakimAdimlari DosyaBakimiYap(const BakimDosyalari& d)
{
    BakimAdimlari s;
    try {
        // The step is noted before its work begins, so after an exception hataAdimi names the step
        // that failed. Tamam is set only when all three are through.
        s.hataAdimi = BakimAdimlari::Onarim;
        // Held from the repair to the end of the compaction: no other computer opens the file
        // between the steps.
        const db::ExclusiveUse tekBasina(d.veritabani);
        db::repairFile(d.veritabani);
        // The state before compaction, copied byte for byte with the database's mode; the
        // database itself never leaves its name.
        s.hataAdimi = BakimAdimlari::Kopya;
        // The copy of an earlier run makes way first. The new one must be complete before
        // compaction starts, as it holds the repaired state from before that step.
        QFile::remove(d.mdt);
        // copyFile reports failure as a text, not by throwing; turning it into db::Error sends it
        // through the same catch as the other steps.
        if (!db::copyFile(d.veritabani, d.mdt, d.veritabani).isEmpty())
            throw db::Error(db::ErrorKind::ReadOnly, QStringLiteral("%1 dosyası yazılamadı.").arg(d.mdt));
        s.hataAdimi = BakimAdimlari::Sikistirma;
        db::compactFile(d.veritabani);
        s.hataAdimi = BakimAdimlari::Tamam;
    } catch (const db::Error& e) {
        s.hataTuru = e.kind();
        s.hata = e.message();
    }
    return s;
}

BakimSonucu YilVeritabaniBakimi(const QString& dersYili)
{
    BakimSonucu s;
    // The program lets go of its own databases before DosyaBakimiYap claims the file for itself
    // alone; VeritabaniAc at the end opens them again after success and after each reported
    // failure.
    WorkspaceKapat();
    const BakimAdimlari a = DosyaBakimiYap(BakimDosyalariniBul(dersYili));
    // A failure in a later step means that the repair itself went through, so its tick stays even
    // if the copy or the compaction failed.
    if (a.hataAdimi != BakimAdimlari::Onarim)
        s.onarim = BakimIsareti::Tamam;
    if (a.hataAdimi == BakimAdimlari::Tamam) {
        // NotFound counts as a missing year only in the repair step, where the database is first
        // opened, and marks both steps as failed. A locked file marks the compaction. For other
        // errors no failure mark is set and the message alone tells the reason.
        s.sikistirma = BakimIsareti::Tamam;
    } else if (a.hataAdimi == BakimAdimlari::Onarim && a.hataTuru == db::ErrorKind::NotFound) {
        s.onarim = BakimIsareti::Hata;
        s.sikistirma = BakimIsareti::Hata;
        s.mesaj = QStringLiteral("Bu yıla ait Veri Dosyalarınız Bulunamadı.");
    } else if (a.hataTuru == db::ErrorKind::Locked) {
        s.sikistirma = BakimIsareti::Hata;
        s.mesaj = BaskaYerdeAcikDosyaMetni();
    } else {
        s.mesaj = QStringLiteral("Bakım işlemi tamamlanamadı: %1").arg(a.hata);
    }
    VeritabaniAc();
    return s;
}

// --- Frm_Bakim -------------------------------------------------------------------------------

namespace {

QLabel* isaret(const QString& ad, bool yesil)
{
    auto* l = new QLabel(yesil ? QStringLiteral("✔") : QStringLiteral("⊘"));
    l->setObjectName(ad);
    l->setStyleSheet(yesil ? QStringLiteral("color: #1a8f1a; font-weight: bold; font-size: 16pt;")
                           : QStringLiteral("color: #d01010; font-weight: bold; font-size: 16pt;"));
    l->setFixedWidth(28);
    l->setAlignment(Qt::AlignCenter);
    // An explicit hide is needed: without it the label would appear together with the dialog,
    // before any step has run.
    l->hide();
    return l;
}

void goster(QLabel* tamam, QLabel* hata, BakimIsareti i)
{
    // A step that has neither succeeded nor failed leaves both of its labels as they are.
    if (i == BakimIsareti::Tamam)
        tamam->show();
    else if (i == BakimIsareti::Hata)
        hata->show();
}

}  // namespace

Frm_Bakim::Frm_Bakim(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_Bakim"));
    setWindowTitle(QStringLiteral("Dosya Bakım İşlemi"));
    // CustomizeWindowHint with only the title leaves out the close button, so the window is left
    // through its own button or Esc.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    auto* ana = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    auto* resim = new QLabel;
    resim->setObjectName(QStringLiteral("Image2"));
    resim->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(40, 40));
    ust->addWidget(resim);
    auto* secim = new QVBoxLayout;
    secim->addWidget(new QLabel(QStringLiteral("Bakım yapmak istediğiniz dönemi seçiniz.")));
    Combo1 = new QComboBox;
    Combo1->setObjectName(QStringLiteral("Combo1"));
    secim->addWidget(Combo1);
    ust->addLayout(secim, 1);
    ana->addLayout(ust);

    auto* Frame1 = new QFrame;
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    auto* izgara = new QGridLayout(Frame1);
    const QString adimlar[2] = {QStringLiteral("Veri dosyasındaki hatalar düzeltildi."),
                                QStringLiteral("Veri dosyası tekrar düzenlendi.")};
    // Each row holds one step: the tick at index i and the failure sign at i + 2. For the
    // compaction, i = 1, these are Image1[1] and Image1[3], the pairs that bakim passes to goster.
    for (int i = 0; i < 2; ++i) {
        Image1[i] = isaret(QStringLiteral("Image1_%1").arg(i), true);
        Image1[i + 2] = isaret(QStringLiteral("Image1_%1").arg(i + 2), false);
        izgara->addWidget(Image1[i], i, 0);
        izgara->addWidget(Image1[i + 2], i, 1);
        izgara->addWidget(new QLabel(adimlar[i]), i, 2);
    }
    izgara->setColumnStretch(2, 1);
    ana->addWidget(Frame1);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    Command2 = new QPushButton(QStringLiteral("&Bakım"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command1 = new QPushButton(QStringLiteral("Çı&kış"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setDefault(true);
    dugmeler->addWidget(Command2);
    dugmeler->addWidget(Command1);
    ana->addLayout(dugmeler);
    connect(Command2, &QPushButton::clicked, this, &Frm_Bakim::bakim);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

    VeritabaniAc();
    Combo1->addItems(BakimDonemleri(oturum().gDersYili));
    // When the session's year is not in the list, findText gives -1 and the box keeps its own
    // first choice.
    const int secili = Combo1->findText(oturum().gDersYili);
    if (secili >= 0)
        Combo1->setCurrentIndex(secili);
    ui::dialogs().resetBusy();
    resize(460, sizeHint().height());
}

Frm_Bakim::~Frm_Bakim() = default;

void Frm_Bakim::bakim()
{
    const QString yil = Combo1->currentText().trimmed();
    if (yil.isEmpty())
        return;
    BakimSonucu s;
    {
        // The inner block ends the busy cursor before the marks and the message box appear.
        ui::BusyCursor kum;
        s = YilVeritabaniBakimi(yil);
    }
    goster(Image1[0], Image1[2], s.onarim);
    goster(Image1[1], Image1[3], s.sikistirma);
    // An empty message means success, which the two ticks already show.
    if (!s.mesaj.isEmpty())
        ui::messageBox(s.mesaj);
}

// --- Frm_bakimuyari --------------------------------------------------------------------------

Frm_bakimuyari::Frm_bakimuyari(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_bakimuyari"));
    // No title bar; the title only names the window to the window manager's task switcher.
    setWindowTitle(QStringLiteral("Uyarı"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    auto* ana = new QVBoxLayout(this);
    auto* yazi = new QLabel(QStringLiteral("LÜTFEN TÜM KULLANICILARI PROGRAMDAN ÇIKARINIZ"));
    yazi->setObjectName(QStringLiteral("Label1"));
    yazi->setAlignment(Qt::AlignCenter);
    yazi->setWordWrap(true);
    yazi->setStyleSheet(QStringLiteral("color: #d00000; font-weight: bold; font-size: 18pt;"));
    ana->addWidget(yazi);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    cmdCik = new QPushButton(QStringLiteral("&TAMAM"));
    cmdCik->setObjectName(QStringLiteral("cmdCik"));
    cmdCik->setDefault(true);
    cmd_cikis = new QPushButton(QStringLiteral("&PROGRAMDAN ÇIK"));
    cmd_cikis->setObjectName(QStringLiteral("cmd_cikis"));
    dugmeler->addWidget(cmdCik);
    dugmeler->addWidget(cmd_cikis);
    dugmeler->addStretch();
    ana->addLayout(dugmeler);
    connect(cmdCik, &QPushButton::clicked, this, &QDialog::accept);
    // The base class's reject is named outright. A plain reject() would call the override below,
    // which clicks this button again, without end.
    connect(cmd_cikis, &QPushButton::clicked, this, [this] {
        QDialog::reject();
        ProgramiSonlandir(0);
    });
    resize(560, 170);
}

// Esc and closing the window arrive here too, so both act like the exit button and end the
// program. Only cmdCik closes the warning and lets the program run on.
void Frm_bakimuyari::reject()
{
    cmd_cikis->click();
}

}  // namespace nuvri
