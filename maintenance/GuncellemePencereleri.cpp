/*
 * Brings the tables, fields and indexes of a template database into a target database and runs
 * that job from two dialogs with a common base class. The base holds both open databases in
 * m_kaynak and m_hedef; guncelle opens them, hands them to YapiGuncelle, sends its progress to the
 * bar and its log to the list, then closes them. The derived windows choose the paths and what
 * follows a finished run. The password prompt only exchanges the Password string with its owner
 * window.
 */
#include "maintenance/GuncellemePencereleri.h"

#include "core/schema/EskiDuzenGocu.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace nuvri {

namespace {

const QString kCizgi(106, QLatin1Char('-'));

// Ignores letter case and returns the database's own spelling of the name, or an empty string when
// no table matches.
QString tabloBul(db::Database& d, const QString& ad)
{
    for (const QString& t : d.tableNames())
        if (t.compare(ad, Qt::CaseInsensitive) == 0)
            return t;
    return {};
}

}  // namespace

QStringList YapiGuncelle(db::Database& kaynak, db::Database& hedef, const std::function<void(int, int)>& ilerleme)
{
    QStringList gunluk;
    const QStringList tablolar = kaynak.tableNames();
    // Counting the fields first gives the progress a fixed total: tables with 3 and 5 fields lead
    // to the calls (3, 8) and (8, 8).
    int toplam = 0;
    for (const QString& t : tablolar) {
        const db::TableDef d = *kaynak.table(t);
        toplam += int(d.fields.size());
    }
    int biten = 0;
    for (const QString& t : tablolar) {
        const db::TableDef s = *kaynak.table(t);
        const QString mevcut = tabloBul(hedef, t);
        // Must be read before the copy; afterwards an added field looks the same as one that was
        // there.
        QStringList eskiAlanlar;
        if (!mevcut.isEmpty()) {
            const db::TableDef eski = *hedef.table(mevcut);
            for (const db::FieldDef& f : eski.fields)
                eskiAlanlar << f.name;
        }
        QString hedefAdi = t;
        schema::CopyStruct(kaynak, hedef, t, hedefAdi, true);

        // What the copy left tells what it added, and whether it got through.
        const QString sonra = tabloBul(hedef, mevcut.isEmpty() ? hedefAdi : mevcut);
        // True only if the table and every template field and index are found after the copy; one
        // miss keeps it false, and the && then skips the remaining lookups.
        bool tamam = !sonra.isEmpty();
        for (const db::FieldDef& f : s.fields)
            tamam = tamam && hedef.fieldExists(sonra, f.name);
        for (const db::IndexDef& x : s.indexes)
            tamam = tamam && hedef.indexExists(sonra, x.name);
        // An old table logs only the fields that are new to it: with a and B in the target and A,
        // B, C in the template, just C. A new table logs its name and the template's fields. A
        // table still missing logs neither.
        if (!mevcut.isEmpty()) {
            for (const db::FieldDef& f : s.fields) {
                if (!eskiAlanlar.contains(f.name, Qt::CaseInsensitive) && hedef.fieldExists(mevcut, f.name)) {
                    gunluk << QStringLiteral("Eklenen Alan : ") + t.toUpper() + QLatin1Char('.') + f.name.toUpper();
                    gunluk << kCizgi;
                }
            }
        } else if (!sonra.isEmpty()) {
            gunluk << QStringLiteral("Eklenen Tablo : ") + hedefAdi;
            for (const db::FieldDef& f : s.fields)
                gunluk << QStringLiteral("     Eklenen Alan : ") + f.name;
            gunluk << kCizgi;
        }
        // A failure does not stop the loop, the next tables are still copied; the caller learns of
        // it from these lines only.
        if (!tamam)
            gunluk << kCizgi << QStringLiteral("        Hata oluştu.") << kCizgi;
        // Counts the template's fields even after a failure, so the count ends at the total.
        // Calling an empty std::function would throw.
        biten += int(s.fields.size());
        if (ilerleme)
            ilerleme(biten, toplam);
    }
    return gunluk;
}

// --- the two windows ---------------------------------------------------------------------------

GuncellemePenceresi::GuncellemePenceresi(const QString& ad, const QString& baslik, bool ayrintiAcik, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(ad);
    setWindowTitle(baslik);
    setModal(true);
    auto* ana = new QVBoxLayout(this);
    auto* kutular = new QGridLayout;
    Txt_Kaynak = new QLineEdit(oturum().gProgramYolu + QStringLiteral("/Mdx/koordinator.mdx"));
    Txt_Kaynak->setObjectName(QStringLiteral("Txt_Kaynak"));
    Txt_Hedef = new QLineEdit(oturum().gProgramYolu + QStringLiteral("/Data/KO12000.mdb"));
    Txt_Hedef->setObjectName(QStringLiteral("Txt_Hedef"));
    Cmd_Kaynak_Sec = new QPushButton(QStringLiteral("Seç"));
    Cmd_Kaynak_Sec->setObjectName(QStringLiteral("Cmd_Kaynak_Sec"));
    Cmd_Hedef_Sec = new QPushButton(QStringLiteral("Seç"));
    Cmd_Hedef_Sec->setObjectName(QStringLiteral("Cmd_Hedef_Sec"));
    kutular->addWidget(new QLabel(QStringLiteral("Kaynak Veri Tabanı")), 0, 0);
    kutular->addWidget(Txt_Kaynak, 0, 1);
    kutular->addWidget(Cmd_Kaynak_Sec, 0, 2);
    kutular->addWidget(new QLabel(QStringLiteral("Hedef Veri Tabanı")), 1, 0);
    kutular->addWidget(Txt_Hedef, 1, 1);
    kutular->addWidget(Cmd_Hedef_Sec, 1, 2);
    kutular->setColumnStretch(1, 1);
    ana->addLayout(kutular);
    PicStatus = new QProgressBar;
    PicStatus->setObjectName(QStringLiteral("PicStatus"));
    PicStatus->setRange(0, 100);
    PicStatus->setValue(0);
    PicStatus->setFormat(QStringLiteral("%p %"));
    ana->addWidget(PicStatus);
    auto* dugmeler = new QHBoxLayout;
    Chk_Ayrinti = new QCheckBox(QStringLiteral("Ayrıntıları Göster"));
    Chk_Ayrinti->setObjectName(QStringLiteral("Chk_Ayrinti"));
    dugmeler->addWidget(Chk_Ayrinti);
    dugmeler->addStretch();
    Command1 = new QPushButton(QStringLiteral("Başlat"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    dugmeler->addWidget(Command1);
    ana->addLayout(dugmeler);
    Lst_Ayrinti = new QListWidget;
    Lst_Ayrinti->setObjectName(QStringLiteral("Lst_Ayrinti"));
    Lst_Ayrinti->setMinimumHeight(160);
    ana->addWidget(Lst_Ayrinti, 1);

    connect(Txt_Kaynak, &QLineEdit::textChanged, this, &GuncellemePenceresi::Kontrol);
    connect(Txt_Hedef, &QLineEdit::textChanged, this, &GuncellemePenceresi::Kontrol);
    connect(Cmd_Kaynak_Sec, &QPushButton::clicked, this, &GuncellemePenceresi::kaynakSec);
    connect(Cmd_Hedef_Sec, &QPushButton::clicked, this, &GuncellemePenceresi::hedefSec);
    connect(Chk_Ayrinti, &QCheckBox::toggled, this, &GuncellemePenceresi::ayrintiGoster);
    // setChecked(false) changes nothing on a fresh box and so emits no toggled; the direct call is
    // what hides the list then. With true the list already counts as shown and ayrintiGoster
    // returns at once.
    Chk_Ayrinti->setChecked(ayrintiAcik);
    ayrintiGoster(ayrintiAcik);
    Kontrol();
    resize(620, ayrintiAcik ? 380 : 170);
}

void GuncellemePenceresi::Kontrol()
{
    Command1->setEnabled(!Txt_Kaynak->text().trimmed().isEmpty() && !Txt_Hedef->text().trimmed().isEmpty());
}

void GuncellemePenceresi::kaynakSec()
{
    const QString yol = ui::dialogs().openFile(QString(), oturum().gProgramYolu,
                                               QStringLiteral("MDX Dosyaları (*.mdx);;Bütün Dosyalar (*.*)"));
    if (!yol.isEmpty())
        Txt_Kaynak->setText(yol);
}

void GuncellemePenceresi::hedefSec()
{
    const QString yol = ui::dialogs().openFile(QString(), oturum().gProgramYolu,
                                               QStringLiteral("MDB Dosyaları (*.mdb);;Bütün Dosyalar (*.*)"));
    if (!yol.isEmpty())
        Txt_Hedef->setText(yol);
}

// Grows or shrinks a shown window by the list's minimum height: at 380 high, hiding the list gives
// 220 and showing it gives 380 again.
void GuncellemePenceresi::ayrintiGoster(bool goster)
{
    const int fark = Lst_Ayrinti->minimumHeight();
    // isVisibleTo gives the list's own state even while the dialog is not yet shown, when
    // isVisible would be false. Without this return a repeated call would resize the window twice.
    if (goster == Lst_Ayrinti->isVisibleTo(this))
        return;
    Lst_Ayrinti->setVisible(goster);
    if (isVisible())
        resize(width(), height() + (goster ? fark : -fark));
}

bool GuncellemePenceresi::guncelle(const QString& kaynak, const QString& hedef, bool cubuguSifirla)
{
    Lst_Ayrinti->clear();
    if (!QFileInfo::exists(kaynak) || !QFileInfo::exists(hedef))
        return false;
    try {
        // The template is opened read-only, so only the target can change. If the second open
        // fails the first database is already held, which is why the handler resets both.
        m_kaynak = db::Database::open(kaynak, db::OpenMode::ReadOnly);
        m_hedef = db::Database::open(hedef);
    } catch (const db::Error& e) {
        m_kaynak.reset();
        m_hedef.reset();
        Lst_Ayrinti->addItem(e.message());
        Chk_Ayrinti->setChecked(true);
        return false;
    }
    ui::BusyCursor kum;
    PicStatus->setValue(1);
    const QStringList gunluk = YapiGuncelle(*m_kaynak, *m_hedef, [this](int biten, int toplam) {
        // Keeps the bar between 1 and 100: 1 field of 400 rounds to 0 and is raised to 1, 200 give
        // 50, and a total of 0 counts as done. The repaint is direct because the copy runs without
        // returning to the event loop.
        PicStatus->setValue(std::max(1, toplam > 0 ? int(std::lround(100.0 * biten / toplam)) : 100));
        PicStatus->repaint();
    });
    Lst_Ayrinti->addItems(gunluk);
    if (cubuguSifirla)
        PicStatus->setValue(0);
    // Closed before returning, so neither file is held while the caller's message box waits.
    kapat();
    return true;
}

void GuncellemePenceresi::kapat()
{
    m_kaynak.reset();
    m_hedef.reset();
}

frmUpdate::frmUpdate(QWidget* parent)
    : GuncellemePenceresi(QStringLiteral("frmUpdate"), QStringLiteral("Nuvri Programı Yeni Versiyona Geçiş"), true, parent)
{
    Command2 = new QPushButton(QStringLiteral("Çıkış"));
    Command2->setObjectName(QStringLiteral("Command2"));
    // Item 2 of the base layout is the button row, after the grid and the bar. Changing that order
    // in the base constructor makes this cast wrong.
    static_cast<QBoxLayout*>(layout()->itemAt(2)->layout())->addWidget(Command2);
    connect(Command1, &QPushButton::clicked, this, &frmUpdate::baslat);
    connect(Command2, &QPushButton::clicked, this, [this] {
        kapat();
        accept();
    });
}

void frmUpdate::baslat()
{
    if (guncelle(Txt_Kaynak->text().trimmed(), Txt_Hedef->text().trimmed(), true))
        ui::messageBox(QStringLiteral("Güncelleştirme işlemi tamamlandı..."));
}

frmUpdate1::frmUpdate1(QWidget* parent)
    : GuncellemePenceresi(QStringLiteral("frmUpdate1"), QStringLiteral("MEB Programı Yeni Versiyona Geçiş"), false, parent)
{
    // The base constructor has just enabled the button through Kontrol, since both paths are
    // prefilled, so it has to be switched off afterwards.
    Command1->setEnabled(false);
    // Its own check keeps the button off: the button has no action.
    disconnect(Txt_Kaynak, nullptr, this, nullptr);
    disconnect(Txt_Hedef, nullptr, this, nullptr);
}

// Ignores the two path fields and works on fixed paths: the template in the Mdx folder and the
// file YilVeritabaniYolu names. The bar is not reset, and Cancel leaves the window open with its
// log.
void frmUpdate1::Baslat()
{
    const QString kaynak = DosyaYoluHarfDuyarsiz(oturum().gProgramYolu + QStringLiteral("/Mdx"), QStringLiteral("Ogrenci.Mdx"));
    if (!guncelle(kaynak, YilVeritabaniYolu(), false))
        return;
    if (ui::messageBox(QStringLiteral("Güncelleştirme işlemi tamamlandı..."), ui::Buttons::OkCancel) == ui::Answer::Ok)
        accept();
}

void frmUpdate1::Kapat()
{
    kapat();
    accept();
}

Form_PassWord::Form_PassWord(GuncellemePenceresi* sahip, QWidget* parent) : QDialog(parent), m_sahip(sahip)
{
    setObjectName(QStringLiteral("Form_PassWord"));
    setWindowTitle(QStringLiteral("Şifre"));
    setModal(true);
    auto* ana = new QVBoxLayout(this);
    auto* yazi = new QLabel(QStringLiteral("Güncelleştirilmek istenen veritabanı şifrelenmiş. Lütfen veritabanı şifresini giriniz."));
    yazi->setWordWrap(true);
    ana->addWidget(yazi);
    Txt_PassWord = new QLineEdit;
    Txt_PassWord->setObjectName(QStringLiteral("Txt_PassWord"));
    Txt_PassWord->setEchoMode(QLineEdit::Password);
    if (m_sahip)
        Txt_PassWord->setText(m_sahip->Password);
    ana->addWidget(Txt_PassWord);
    Cmd_Tamam = new QPushButton(QStringLiteral("Tamam"));
    Cmd_Tamam->setObjectName(QStringLiteral("Cmd_Tamam"));
    Cmd_Tamam->setDefault(true);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(Cmd_Tamam);
    ana->addLayout(alt);
    // The password reaches the owner only through this button, without its outer blanks; closing
    // the dialog otherwise leaves the old one.
    connect(Cmd_Tamam, &QPushButton::clicked, this, [this] {
        if (m_sahip)
            m_sahip->Password = Txt_PassWord->text().trimmed();
        accept();
    });
    resize(420, sizeHint().height());
}

}  // namespace nuvri
