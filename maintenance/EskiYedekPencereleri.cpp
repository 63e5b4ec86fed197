/*
 * Backs up the DMdb/Demirbas.mdb database into day archives and restores it from them in
 * Frm_Yedek; two small subclasses point other backup windows at the program folder. Frm_Yedek
 * closes the databases in its constructor and opens them again in done(), and yedekAl and yedekAc
 * run the external archiver in between. Archives are listed as fixed-width text, which yedekAc
 * cuts apart again to get the file name. The interval of the automatic backup goes to KEMYEDEK.INI
 * through KemYedekIniMetni and comes back through KemYedekGunSayisi, so these two must agree on
 * its layout.
 */
#include "maintenance/EskiYedekPencereleri.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/KisaYol.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "maintenance/YedekArsivi.h"
#include "platform/proc/Process.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace nuvri {

// The earlier windows keep their archives beside the databases, in the program folder.
frmYedekAl_yedek::frmYedekAl_yedek(QWidget* parent) : frmYedekAl(parent)
{
    setObjectName(QStringLiteral("frmYedekAl_yedek"));
    Label9->hide();
    // While the base constructor runs, a virtual call cannot reach this class's diskKlasoru. A
    // list meant for this folder therefore has to be filled from this body.
    listeyiDoldur();
}

QString frmYedekAl_yedek::diskKlasoru() const
{
    return ProgramFilesKisalt(oturum().gProgramYolu);
}

frmyedekac_yedek::frmyedekac_yedek(QWidget* parent) : frmyedekac(parent)
{
    setObjectName(QStringLiteral("frmyedekac_yedek"));
    Label9->hide();
    // Filled here for the same reason as in frmYedekAl_yedek: this class's overrides take effect
    // only once the base constructor is done.
    listeyiDoldur();
}

QString frmyedekac_yedek::diskKlasoru() const
{
    return ProgramFilesKisalt(oturum().gProgramYolu);
}

// Pads with spaces on the right and never cuts: a ten-character name at width 15 gets five spaces,
// while a text of 15 or more comes back unchanged.
QString BosDuz(const QString& metin, int genislik)
{
    return metin.size() >= genislik ? metin : metin + QString(genislik - metin.size(), QLatin1Char(' '));
}

QByteArray KemYedekIniMetni(const QDate& tarih, int gun)
{
    // Each heading stands on its own line with its value on the next one, and KemYedekGunSayisi
    // depends on that order. The space before the day count is harmless to it, because it trims
    // the line.
    const QString metin = QStringLiteral("<OTOMATIK YEDEK>\r\nTrue\r\n\r\n<SON TARIH>\r\n%1\r\n\r\n<YEDEK GUN SAYISI>\r\n %2\r\n")
                              .arg(tarih.toString(QStringLiteral("dd.MM.yyyy")))
                              .arg(gun);
    return metin.toLatin1();
}

// Finds the heading and reads the line after it: " 7" with its carriage return is trimmed to 7. A
// missing heading or a value that is no number gives 0, which matches no interval offered by the
// window.
int KemYedekGunSayisi(const QByteArray& metin)
{
    const QList<QByteArray> satirlar = metin.split('\n');
    // Stops one line short of the end, so a heading on the very last line cannot make the read
    // below run past the list.
    for (int i = 0; i + 1 < satirlar.size(); ++i)
        if (satirlar[i].trimmed() == "<YEDEK GUN SAYISI>")
            return satirlar[i + 1].trimmed().toInt();
    return 0;
}

namespace {

const char* const kUyari = "Uyarı bu programın çalışması sırasında diğer kullanıcılar programı kullanmamalıdır !";

QRadioButton* secenek(const QString& metin, const QString& ad, QWidget* ust)
{
    auto* r = new QRadioButton(metin, ust);
    r->setObjectName(ad);
    return r;
}

QLabel* etiket(const QString& metin, const QString& ad, QWidget* ust)
{
    auto* l = new QLabel(metin, ust);
    l->setObjectName(ad);
    return l;
}

}  // namespace

// The date is taken once, when the window is built. The labels, the archive name and the saved INI
// date thus stay on the same day even if the window is open past midnight.
Frm_Yedek::Frm_Yedek(QWidget* parent) : QDialog(parent), bugun(QDate::currentDate())
{
    setObjectName(QStringLiteral("Frm_Yedek"));
    setWindowTitle(QStringLiteral("Yedekleme"));
    ui::messageBox(QString::fromUtf8(kUyari), ui::Buttons::Ok);
    // Closes the databases for the whole life of the window, so that the archiver can read the
    // file and a restore can replace it. done() is the counterpart.
    VeritabaniKapat();
    const QString kok = oturum().gProgramYolu;
    // Without a program folder there is no place to create the backup folder in.
    if (!kok.isEmpty())
        QDir().mkpath(YedekKlasoru(kok));

    auto* ana = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    ana->addWidget(SSTab1);

    // Backup.
    auto* al = new QWidget(SSTab1);
    auto* alDuzen = new QGridLayout(al);
    YdkDosyaAdi = etiket(QString(), QStringLiteral("YdkDosyaAdi"), al);
    YdkKaynak = etiket(QString(), QStringLiteral("YdkKaynak"), al);
    YdkTarih = etiket(bugun.toString(QStringLiteral("dd.MM.yyyy")), QStringLiteral("YdkTarih"), al);
    Label7 = etiket(QLocale(QLocale::Turkish).toString(bugun, QLocale::LongFormat), QStringLiteral("Label7"), al);
    alDuzen->addWidget(new QLabel(QStringLiteral("Yedek Dosya Adı"), al), 0, 0);
    alDuzen->addWidget(YdkDosyaAdi, 0, 1);
    alDuzen->addWidget(new QLabel(QStringLiteral("Kaynak Dosya Adı"), al), 1, 0);
    alDuzen->addWidget(YdkKaynak, 1, 1);
    alDuzen->addWidget(new QLabel(QStringLiteral("Yedekleme Tarihi "), al), 2, 0);
    alDuzen->addWidget(YdkTarih, 2, 1);
    alDuzen->addWidget(Label7, 3, 0, 1, 2);
    const QStringList gunler = {QStringLiteral("Pazartesi"), QStringLiteral("Salı"),  QStringLiteral("Çarşamba"),
                                QStringLiteral("Perşembe"),  QStringLiteral("Cuma"),  QStringLiteral("Cumartesi"),
                                QStringLiteral("Pazar")};
    // Seven lines for the days, from "Yedek1.Arj : Pazartesi Yedeği" to Yedek7.Arj for Sunday.
    // They fill grid rows 4 to 10, which is why the option buttons follow in row 11.
    for (int i = 0; i < gunler.size(); ++i)
        alDuzen->addWidget(etiket(QStringLiteral("Yedek%1.Arj : %2 Yedeği").arg(i + 1).arg(gunler[i]),
                                  QStringLiteral("Label6_%1").arg(i), al),
                           4 + i, 0, 1, 2);
    Op_Disk = secenek(QStringLiteral("Diske Yedek Al"), QStringLiteral("Op_Disk"), al);
    Op_Disket = secenek(QStringLiteral("Diskete Yedek Al"), QStringLiteral("Op_Disket"), al);
    Op_Disk->setChecked(true);
    Cmd_YedekAl = new QPushButton(QStringLiteral("YEDEK A&L"), al);
    Cmd_YedekAl->setObjectName(QStringLiteral("Cmd_YedekAl"));
    alDuzen->addWidget(Op_Disk, 11, 0);
    alDuzen->addWidget(Op_Disket, 11, 1);
    alDuzen->addWidget(Cmd_YedekAl, 12, 0, 1, 2);
    SSTab1->addTab(al, QStringLiteral("Yedek Al"));

    // Restore.
    auto* ac = new QWidget(SSTab1);
    auto* acDuzen = new QVBoxLayout(ac);
    // Radio buttons exclude each other within one parent widget. Being children of this page,
    // these two are independent of the pair on the backup page.
    Op_Disk2 = secenek(QStringLiteral("Diskten Yedek Aç"), QStringLiteral("Op_Disk2"), ac);
    Op_Disket2 = secenek(QStringLiteral("Disketten Yedek Al"), QStringLiteral("Op_Disket2"), ac);
    Op_Disk2->setChecked(true);
    auto* secenekler = new QHBoxLayout;
    secenekler->addWidget(Op_Disk2);
    secenekler->addWidget(Op_Disket2);
    acDuzen->addLayout(secenekler);
    const QFont sabit = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The widths 15 and 21 are those of the rows built in dosyaYukle, and the fixed-pitch font on
    // both the heading and the list keeps the columns in line.
    auto* Label3 = etiket(BosDuz(QStringLiteral("Yedek Adı"), 15) + BosDuz(QStringLiteral("Dosya Tarihi"), 21) +
                              QStringLiteral("Dosya Boyutu"),
                          QStringLiteral("Label3"), ac);
    Label3->setFont(sabit);
    acDuzen->addWidget(Label3);
    List1 = new QListWidget(ac);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(sabit);
    acDuzen->addWidget(List1);
    Cmd_YedekAc = new QPushButton(QStringLiteral("YEDEK &AÇ"), ac);
    Cmd_YedekAc->setObjectName(QStringLiteral("Cmd_YedekAc"));
    acDuzen->addWidget(Cmd_YedekAc);
    SSTab1->addTab(ac, QStringLiteral("Yedek Aç"));

    // Interval of the automatic backup.
    auto* oto = new QWidget(SSTab1);
    auto* otoDuzen = new QVBoxLayout(oto);
    auto* baslik = new QLabel(QStringLiteral("YEDEK ALMAK İSTENEN GÜN ARALIĞI"), oto);
    QFont kalin = baslik->font();
    kalin.setBold(true);
    baslik->setFont(kalin);
    otoDuzen->addWidget(baslik);
    auto* aciklama = new QLabel(QStringLiteral("Yedek Almak İstediğiniz zaman aralığını aşağıdan seçiniz. Seçtiğiniz gün "
                                               "sayısı kadar sonra programa girdiğinizde program otomatik olarak "
                                               "bilgilerinizi yedekleyecektir."),
                                oto);
    aciklama->setWordWrap(true);
    otoDuzen->addWidget(aciklama);
    Combo1 = new QComboBox(oto);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setToolTip(QStringLiteral("Otomatik Yedek Alma "));
    // One-digit numbers get a second space so that the words line up with those after two-digit
    // ones. The number itself is stored as item data, which is what is looked up and saved.
    for (int gun : {1, 2, 3, 4, 5, 6, 7, 14, 21, 30})
        Combo1->addItem(gun < 10 ? QStringLiteral("%1  günde bir").arg(gun) : QStringLiteral("%1 günde bir").arg(gun), gun);
    otoDuzen->addWidget(Combo1);
    Cmd_OtomatikYdk = new QPushButton(QStringLiteral("&OTOMATİK YEDEK AL"), oto);
    Cmd_OtomatikYdk->setObjectName(QStringLiteral("Cmd_OtomatikYdk"));
    otoDuzen->addWidget(Cmd_OtomatikYdk);
    otoDuzen->addStretch();
    SSTab1->addTab(oto, QStringLiteral("Otomatik Yedek"));

    CMD_CIKIS = new QPushButton(QStringLiteral("ÇI&KIŞ"), this);
    CMD_CIKIS->setObjectName(QStringLiteral("CMD_CIKIS"));
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(CMD_CIKIS);
    ana->addLayout(alt);

    // The source shown in its last 25 characters when it is long.
    const QString kaynak = QDir::toNativeSeparators(kok + QStringLiteral("/DMdb/Demirbas.mdb"));
    YdkKaynak->setText((kok + QStringLiteral("\\Data\\*.*")).size() < 26 ? kaynak : QStringLiteral("...") + kaynak.right(25));
    // gunArsivi asks Op_Disket for the target, so the option buttons must exist before this call.
    YdkDosyaAdi->setText(QDir::toNativeSeparators(gunArsivi(bugun)));

    QFile ini(QDir(kok).filePath(QStringLiteral("KEMYEDEK.INI")));
    // A missing or unreadable file counts as 0 and is treated like an interval that is not
    // offered.
    const int kayitli = ini.open(QIODevice::ReadOnly) ? KemYedekGunSayisi(ini.readAll()) : 0;
    const int sira = Combo1->findData(kayitli);
    Combo1->setCurrentIndex(sira >= 0 ? sira : 0);
    // The save button is open only when there is something to save: a stored 7 selects the seventh
    // entry and disables it, while an unknown value falls back to the first entry and leaves it
    // enabled.
    Cmd_OtomatikYdk->setEnabled(sira < 0);
    // Connected after the stored interval was selected, otherwise that selection itself would
    // enable the button.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Cmd_OtomatikYdk->setEnabled(true); });

    connect(Cmd_YedekAl, &QPushButton::clicked, this, &Frm_Yedek::yedekAl);
    connect(Cmd_YedekAc, &QPushButton::clicked, this, &Frm_Yedek::yedekAc);
    connect(Cmd_OtomatikYdk, &QPushButton::clicked, this, &Frm_Yedek::otomatikYedekKaydet);
    connect(CMD_CIKIS, &QPushButton::clicked, this, &QDialog::accept);
    // The clicked signal comes from the user only, not from setChecked. dosyaYukle can therefore
    // switch back to the disk option without calling itself again.
    connect(Op_Disk2, &QRadioButton::clicked, this, &Frm_Yedek::dosyaYukle);
    connect(Op_Disket2, &QRadioButton::clicked, this, &Frm_Yedek::dosyaYukle);
    // Each visit to the restore page starts from the disk and reads the folder anew, so an archive
    // made on the first page shows up. The explicit call is needed because setChecked sends no
    // clicked signal.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int sekme) {
        if (sekme == 1) {
            Op_Disk2->setChecked(true);
            dosyaYukle();
        }
    });
    SSTab1->setCurrentIndex(0);
    resize(620, 520);
}

// The archive's path for a date, in the folder chosen on the backup page. The restore page has its
// own choice, read by kaynakKlasor.
QString Frm_Yedek::gunArsivi(const QDate& tarih) const
{
    const QString klasor = Op_Disket->isChecked() ? TasinabilirYedekKlasoru() : YedekKlasoru(oturum().gProgramYolu);
    return DosyaYoluHarfDuyarsiz(klasor, YedekDosyaAdi(tarih));
}

QString Frm_Yedek::kaynakKlasor() const
{
    return Op_Disket2->isChecked() ? TasinabilirYedekKlasoru() : YedekKlasoru(oturum().gProgramYolu);
}

// Folder and file name are looked up one after the other, so each of them may differ in letter
// case from the spelling used here.
QString Frm_Yedek::demirbas() const
{
    return DosyaYoluHarfDuyarsiz(DosyaYoluHarfDuyarsiz(oturum().gProgramYolu, QStringLiteral("DMdb")),
                                 QStringLiteral("Demirbas.mdb"));
}

// The list is emptied first, so that a folder that cannot be reached never leaves the archives of
// the previous source on show.
void Frm_Yedek::dosyaYukle()
{
    List1->clear();
    const QString klasor = kaynakKlasor();
    if (klasor.isEmpty() || !QFileInfo(klasor).isDir()) {
        ui::messageBox(Op_Disket2->isChecked() ? QStringLiteral("A Sürücüsü Bulunamıyor.")
                                               : QStringLiteral("C Sürücüsü Bulunamıyor."),
                       ui::Buttons::Ok, ui::Icon::Critical);
        Op_Disk2->setChecked(true);
        return;
    }
    // Newest first, as the archives are listed everywhere.
    for (const YedekArsivBilgisi& a : YedekArsivleri(klasor))
        List1->addItem(BosDuz(a.ad, 15) + BosDuz(YedekTarihMetni(a.tarih), 21) + QString::number(a.boyut));
}

void Frm_Yedek::yedekAl()
{
    const QString klasor = Op_Disket->isChecked() ? TasinabilirYedekKlasoru() : YedekKlasoru(oturum().gProgramYolu);
    // An empty path means that no removable folder was found; a path that is no folder is refused
    // in the same way, before the archiver is started.
    if (klasor.isEmpty() || !QFileInfo(klasor).isDir()) {
        ui::messageBox(Op_Disket->isChecked() ? QStringLiteral("A Sürücüsü Bulunamıyor.")
                                              : QStringLiteral("C Sürücüsü Bulunamıyor."),
                       ui::Buttons::Ok, ui::Icon::Critical);
        return;
    }
    const QString arsiv = gunArsivi(bugun);
    // Packed into a new archive that replaces the day archive only when the archiver succeeded.
    const ArsivYazimi yeni(arsiv);
    if (!yeni.isValid()) {
        ui::messageBox(QStringLiteral("Yedek alınamadı; önceki yedek olduğu gibi duruyor."),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Hata"));
        return;
    }
    proc::StartOptions secenek;
    // The archiver runs inside the database's folder and gets the bare file name, so the archive
    // holds the file without a path.
    secenek.workingFolder = QFileInfo(demirbas()).absolutePath();
    secenek.hidden = true;
    proc::RunResult r;
    {
        ui::BusyCursor kum;
        // The callback handles window events while the archiver runs, which keeps the window
        // painted during a long backup.
        r = proc::run(ArsivciProgrami(),
                      {QStringLiteral("a"), QStringLiteral("-jm"), yeni.yol(),
                       QFileInfo(demirbas()).fileName()},
                      secenek, [] { QApplication::processEvents(); });
    }
    // The order of the tests matters: yerineKoy comes last and runs only when the archiver
    // started, did not crash, returned 0 and left a file. Any earlier failure leaves the day's
    // existing archive untouched.
    if (!r.started || r.crashed || r.exitCode != 0 || !QFileInfo(yeni.yol()).isFile() ||
        !yeni.yerineKoy().isEmpty()) {
        ui::messageBox(r.started ? QStringLiteral("Yedek alınamadı; önceki yedek olduğu gibi duruyor.")
                                 : QStringLiteral("Dosya Bulunamadı"),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Hata"));
        return;
    }
}

// Restores the selected archive over the current database. Without a selection, or when the
// archive has gone since the list was filled, nothing happens.
void Frm_Yedek::yedekAc()
{
    if (!List1->currentItem())
        return;
    // The name is the first column of the row. The 15 must equal the width used in dosyaYukle;
    // trimming takes off the padding, so "Yedek1.Arj" comes back from its 15 characters.
    const QString ad = List1->currentItem()->text().left(15).trimmed();
    const QString klasor = kaynakKlasor();
    const QString arsiv = QDir(klasor).filePath(ad);
    if (ad.isEmpty() || klasor.isEmpty() || !QFileInfo(arsiv).isFile())
        return;
    const QString hedef = demirbas();
    // The question is asked only when there is a database to lose; without one the restore goes
    // straight on.
    if (QFileInfo::exists(hedef) &&
        ui::messageBox(QStringLiteral("Devam edersiniz şu anki bilgilerinizi kaybedeceksiniz."), ui::Buttons::YesNo,
                       ui::Icon::Information) != ui::Answer::Yes)
        return;
    // Unpacked apart first: the database is replaced only by a database the archive held.
    QTemporaryDir alan;
    proc::StartOptions secenek;
    secenek.workingFolder = alan.path();
    secenek.hidden = true;
    proc::RunResult r;
    {
        ui::BusyCursor kum;
        r = proc::run(ArsivciProgrami(), {QStringLiteral("e"), QStringLiteral("-y"), arsiv}, secenek,
                      [] { QApplication::processEvents(); });
    }
    const QString acilan = DosyaYoluHarfDuyarsiz(alan.path(), QStringLiteral("Demirbas.mdb"));
    // An exit code of 0 is not enough: the archive may hold something else, so the expected file
    // must really be there before the database is touched.
    if (!r.started || r.crashed || r.exitCode != 0 || !QFileInfo(acilan).isFile()) {
        ui::messageBox(r.started ? QStringLiteral("Yedek açılamadı; bilgileriniz olduğu gibi duruyor.")
                                 : QStringLiteral("Dosya Bulunamadı"),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Hata"));
        return;
    }
    // Copied beside and renamed over it: cut off at any moment, the old file or the new one.
    if (!DosyaKopyalaYerineKoy(acilan, hedef, true)) {
        ui::messageBox(QStringLiteral("Yedek açılamadı: %1 yazılamadı.").arg(QDir::toNativeSeparators(hedef)),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Hata"));
        return;
    }
}

void Frm_Yedek::otomatikYedekKaydet()
{
    // QSaveFile writes to a temporary file and puts it in place at commit. If opening, writing or
    // committing fails, the earlier settings remain.
    QSaveFile ini(QDir(oturum().gProgramYolu).filePath(QStringLiteral("KEMYEDEK.INI")));
    if (!ini.open(QIODevice::WriteOnly) || ini.write(KemYedekIniMetni(bugun, Combo1->currentData().toInt())) < 0 ||
        !ini.commit()) {
        ui::messageBox(QStringLiteral("KEMYEDEK.INI yazılamadı."), ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Hata"));
        return;
    }
    ui::messageBox(QStringLiteral("Otomatik Yedek Bilgileriniz Kaydedildi."), ui::Buttons::Ok, ui::Icon::Information);
    // The shown interval is now the stored one; the next change in the list enables the button
    // again. After a failed save it stays enabled for another try.
    Cmd_OtomatikYdk->setEnabled(false);
}

// The exit button, Esc and the window's close button all end here, so the databases are opened
// again whichever way is taken. This comes before the base call, so the caller already finds them
// open.
void Frm_Yedek::done(int sonuc)
{
    VeritabaniAc();
    QDialog::done(sonuc);
}

}  // namespace nuvri
