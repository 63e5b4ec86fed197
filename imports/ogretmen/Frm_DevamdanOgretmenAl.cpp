/*
 * Lets the clerk pick the attendance program's folder, then a period, then the teachers to save.
 * Each choice clears what depended on the one before it: a new folder empties the periods and the
 * grid, a new period empties the grid. The grid itself holds the working state, since loading
 * fills it, the tick box rewrites its first column, and saving builds its rows from the cells. The
 * folders are remembered when the exit button is used, so the next opening starts from them.
 */
#include "imports/ogretmen/Frm_DevamdanOgretmenAl.h"

#include "core/lib/ErrorBox.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

Frm_DevamdanOgretmenAl::Frm_DevamdanOgretmenAl(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_DevamdanOgretmenAl"));
    setWindowTitle(QStringLiteral("Öğretmen Devam Programından Öğretmen Aktarımı"));

    auto* cerceve = new QGroupBox(QStringLiteral("Devam Programının Yolu"), this);
    cerceve->setObjectName(QStringLiteral("Frame1"));
    m_klasor = new QLineEdit(cerceve);
    m_klasor->setObjectName(QStringLiteral("Dir1"));
    m_yolSec = new QPushButton(QStringLiteral("SEÇ"), cerceve);
    m_yolSec->setObjectName(QStringLiteral("CMD_YOL_SEC"));
    // Push buttons in a dialog are candidates for the Enter key by default; this keeps Enter in
    // the folder box from opening the folder picker.
    m_yolSec->setAutoDefault(false);
    m_veri = new QLabel(cerceve);
    m_veri->setObjectName(QStringLiteral("Dir2"));
    auto* cl = new QGridLayout(cerceve);
    cl->addWidget(new QLabel(QStringLiteral("Program Klasörü"), cerceve), 0, 0);
    cl->addWidget(m_klasor, 0, 1);
    cl->addWidget(m_yolSec, 0, 2);
    cl->addWidget(new QLabel(QStringLiteral("Veri Klasörü"), cerceve), 1, 0);
    cl->addWidget(m_veri, 1, 1, 1, 2);
    cl->setColumnStretch(1, 1);

    m_donem = new QComboBox(this);
    m_donem->setObjectName(QStringLiteral("Combo1"));
    m_donem->setMinimumContentsLength(12);
    m_donem->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto* not_ = new QLabel(QStringLiteral("Yalnızca öğretmen tipi \"Meslek Öğretmeni\" olan "
                                           "öğretmenler aktarılır."),
                            this);
    not_->setObjectName(QStringLiteral("Label2"));
    not_->setWordWrap(true);
    // The column order here is a contract with Combo1_Click, Check1_Click and Command1_Click,
    // which address the cells by number: 1 tick, 2 first name, 3 surname, 4 branch.
    m_grid = SutunluListeIzgarasi(this, QStringLiteral("vaSpread1"),
                                  {QStringLiteral("S"), QStringLiteral("Adı"),
                                   QStringLiteral("Soyadı"), QStringLiteral("Branşı")},
                                  {3, 20, 20, 30}, true);
    m_hepsi = new QCheckBox(QStringLiteral("Tümünü Seç"), this);
    m_hepsi->setObjectName(QStringLiteral("Check1"));
    m_hepsi->setChecked(true);
    m_kaydet = new QPushButton(QStringLiteral("Kaydet"), this);
    m_kaydet->setObjectName(QStringLiteral("Command1"));
    m_cikis = new QPushButton(QStringLiteral("Çıkış"), this);
    m_cikis->setObjectName(QStringLiteral("Command2"));

    auto* donem = new QHBoxLayout;
    donem->addWidget(new QLabel(QStringLiteral("Öğrenim Dönemi"), this));
    donem->addWidget(m_donem);
    donem->addWidget(not_, 1);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(m_hepsi);
    dugmeler->addStretch();
    dugmeler->addWidget(m_kaydet);
    dugmeler->addWidget(m_cikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(cerceve);
    duzen->addLayout(donem);
    duzen->addWidget(m_grid, 1);
    duzen->addLayout(dugmeler);
    resize(760, 560);

    connect(m_yolSec, &QPushButton::clicked, this, &Frm_DevamdanOgretmenAl::CMD_YOL_SEC_Click);
    // Fires on Enter or when the box loses focus, not on each keystroke, so a half-typed path is
    // not searched. Setting the text from code does not fire it, so Dir1_Change can write to the
    // box without calling itself.
    connect(m_klasor, &QLineEdit::editingFinished, this, [this] { Dir1_Change(m_klasor->text()); });
    // This signal comes only from a choice by the user. Filling the list or resetting its index in
    // Dir1_Change therefore loads no teachers.
    connect(m_donem, &QComboBox::activated, this, &Frm_DevamdanOgretmenAl::Combo1_Click);
    connect(m_hepsi, &QCheckBox::clicked, this, &Frm_DevamdanOgretmenAl::Check1_Click);
    connect(m_kaydet, &QPushButton::clicked, this, &Frm_DevamdanOgretmenAl::Command1_Click);
    connect(m_cikis, &QPushButton::clicked, this, &Frm_DevamdanOgretmenAl::Command2_Click);

    FormuEkranaOrtala(this);
    // Only the program folder is taken from the settings; the data folder and the periods are
    // worked out again from the disk, so a folder that has since moved just leaves the lists
    // empty.
    if (const auto ayar = ogretmen::DevamAyariOku())
        Dir1_Change(ayar->klasor);
}

// Shared by typing, the folder picker and the remembered settings, so the three routes apply the
// same checks and leave the window in the same state.
void Frm_DevamdanOgretmenAl::Dir1_Change(const QString& klasor)
{
    m_klasor->setText(klasor);
    // Both lists are emptied before the folder is checked, so a rejected folder leaves no periods
    // or teachers of the previous one on offer.
    m_donem->clear();
    m_grid->setMaxRows(0);
    const QString k = klasor.trimmed();
    if (!ogretmen::DevamProgramKlasoru(k))
        return;
    m_veri->setText(ogretmen::DevamVeriKlasoru(k));
    // The full folder path travels as hidden item data, because the visible name is only the tail
    // of it; Combo1_Click reads the path back to find the database.
    for (const ogretmen::DevamDonemi& d : ogretmen::DevamDonemleri(k))
        m_donem->addItem(d.ad, d.klasor);
    // The periods are offered; the clerk's choice lists one.
    m_donem->setCurrentIndex(-1);
}

void Frm_DevamdanOgretmenAl::CMD_YOL_SEC_Click()
{
    const QString klasor = ui::dialogs().folder(QStringLiteral("Devam Programının Yolu"),
                                                m_klasor->text());
    // An empty answer means no folder was picked, and the current folder, periods and teachers
    // stay as they are.
    if (!klasor.isEmpty())
        Dir1_Change(klasor);
}

void Frm_DevamdanOgretmenAl::Combo1_Click()
{
    // Cleared before anything can fail, so after a missing database or a read error the grid holds
    // no teachers of another period that could be saved by mistake.
    m_grid->setMaxRows(0);
    if (m_donem->currentIndex() < 0)
        return;
    const QString mdb = ogretmen::DevamVeriTabani(m_donem->currentData().toString());
    if (mdb.isEmpty()) {
        ui::messageBox(ogretmen::DevamVeriTabaniYokMesaji(), ui::Buttons::Ok);
        return;
    }
    // Declared outside the try block so that the rows outlive it; the grid is filled only after
    // the whole read has succeeded.
    std::vector<ogretmen::DevamOgretmenSatiri> satirlar;
    try {
        // Lives only inside the try block and is destroyed before a handler runs, so an error
        // message does not appear under the busy cursor.
        ui::BusyCursor kum;
        satirlar = ogretmen::DevamOgretmenleri(mdb);
    } catch (const jet::JetHatasi& h) {
        ui::messageBox(h.mesaj(), ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Uyarı"));
        return;
    } catch (const db::Error& e) {
        GenelHataMesaji(e.primaryCode(), e.message(), QStringLiteral("Combo1_Click"), true);
        return;
    }
    m_grid->setMaxRows(int(satirlar.size()));
    // Grid rows count from 1 and the vector from 0: row 1 shows satirlar[0].
    for (int r = 1; r <= int(satirlar.size()); ++r) {
        const ogretmen::DevamOgretmenSatiri& s = satirlar[size_t(r - 1)];
        m_grid->setText(r, 1, QStringLiteral("1"));
        m_grid->setText(r, 2, s.adi);
        m_grid->setText(r, 3, s.soyadi);
        m_grid->setText(r, 4, s.brans);
    }
}

void Frm_DevamdanOgretmenAl::Check1_Click()
{
    const QString deger = m_hepsi->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    // Overwrites the tick in every row, including those the clerk had set one by one.
    for (int r = 1; r <= m_grid->maxRows(); ++r)
        m_grid->setText(r, 1, deger);
}

void Frm_DevamdanOgretmenAl::Command1_Click()
{
    // The write permission is checked first, before the rows are gathered or the database is
    // opened.
    if (!YazmaHakkiKontrol(oturum().gYazmaHakki))
        return;
    std::vector<ogretmen::DevamOgretmenSatiri> satirlar;
    // Unticked rows are collected as well, with a false first member; choosing which rows to store
    // is left to DevamOgretmenleriniYaz. A tick counts only when the cell text is exactly "1".
    for (int r = 1; r <= m_grid->maxRows(); ++r)
        satirlar.push_back({m_grid->text(r, 1) == QLatin1String("1"), m_grid->text(r, 2),
                            m_grid->text(r, 3), m_grid->text(r, 4)});
    // The student database may not be open yet at this point, and the write below needs it.
    if (!acikVeritabanlari().gOgrenciDb)
        VeritabaniAc();
    try {
        ui::BusyCursor kum;
        ogretmen::DevamOgretmenleriniYaz(ogrenciDb(), satirlar);
    } catch (const db::Error& e) {
        // The added sentence tells the clerk that no teacher was saved, which holds only as long
        // as DevamOgretmenleriniYaz stores either all its rows or none; keep that in mind when
        // changing it.
        GenelHataMesaji(e.primaryCode(),
                        e.message() + QStringLiteral("\nHiçbir öğretmen kaydedilmedi."),
                        QStringLiteral("Command1_Click"), true);
        return;
    }
    ui::messageBox(QStringLiteral("Öğretmenler kaydedildi."), ui::Buttons::Ok);
}

void Frm_DevamdanOgretmenAl::Command2_Click()
{
    // A filled period list shows that the folder passed the Devam.exe check and has usable
    // periods, so a mistyped or empty folder does not replace the remembered one. The file system
    // root takes the place of the drive line.
    if (m_donem->count() > 0)
        ogretmen::DevamAyariYaz({QDir::rootPath(), m_klasor->text().trimmed(), m_veri->text()});
    accept();
}

} // namespace nuvri
