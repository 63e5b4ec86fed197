/*
 * Loads the year and school choice, lets the user edit it and turns it into the working context.
 * exec() first fills the window through FormYukle(), then runs the modal loop; picking another
 * year rewrites the session's gDersYili and reloads the grid from it. The grid row doubles as the
 * school number everywhere: as key of the loaded list, in deletion and in the choice handed to
 * KurumSecimiTamamla(). The window ends through OK, which runs the follow-up steps before
 * accept(), or through the exit question, to which Esc and the window manager's close also lead.
 */
#include "core/startup/Form_Kurum_Secimi1.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/SystemHelpers.h"
#include "core/schema/KurumGuncelle.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/KurumSecimi.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// The row count the grid returns to on each reload, so rows 1 to 10 can be typed in even when no
// school exists yet.
constexpr int kTasarimSatirlari = 10;

}  // namespace

// Customized window hints with only a title leave out the close box. The schools are not loaded
// here but in FormYukle(), so exec() has to run it before the window is of use.
Form_Kurum_Secimi1::Form_Kurum_Secimi1(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Form_Kurum_Secimi1"));
    setWindowTitle(QStringLiteral("Nuvri-Kurum Seçimi"));

    m_spOkul = new grid::SpreadGrid(this);
    m_spOkul->setObjectName(QStringLiteral("spOkul"));
    m_spOkul->setMaxCols(1);
    m_spOkul->setMaxRows(kTasarimSatirlari);
    // Row 0 is the heading; schools start at row 1, which lets the row serve as the school number.
    m_spOkul->setText(0, 1, QStringLiteral("Okul Adı"));
    m_spOkul->setColWidth(1, 48);
    m_spOkul->setEditMode(true);

    m_yilEtiketi = new QLabel(QStringLiteral("EĞİTİM ÖĞRETİM YILI"), this);
    m_yilEtiketi->setObjectName(QStringLiteral("Label1_0"));
    m_dersYili = new QComboBox(this);
    m_dersYili->setObjectName(QStringLiteral("ders_yili"));
    m_dersYili->addItems(DersYillari());

    m_sil = new QPushButton(QStringLiteral("Si&l"), this);
    m_sil->setObjectName(QStringLiteral("cmdSil"));
    m_iptal = new QPushButton(QStringLiteral("Çı&kış"), this);
    m_iptal->setObjectName(QStringLiteral("cmdIptal"));
    m_tamam = new QPushButton(QStringLiteral("&Tamam"), this);
    m_tamam->setObjectName(QStringLiteral("cmdTamam"));
    m_tamam->setDefault(true);
    // In a QDialog a focused auto-default button takes Enter for itself. Turned off here, delete
    // and exit leave Enter to OK.
    for (QPushButton* d : {m_sil, m_iptal})
        d->setAutoDefault(false);

    auto* yil = new QHBoxLayout;
    yil->addWidget(m_yilEtiketi);
    yil->addWidget(m_dersYili, 1);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(m_sil);
    dugmeler->addStretch();
    dugmeler->addWidget(m_tamam);
    dugmeler->addWidget(m_iptal);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(yil);
    duzen->addWidget(m_spOkul, 1);
    duzen->addLayout(dugmeler);
    resize(520, 400);

    // activated fires for the user's choice only, not for setCurrentIndex(). FormYukle() can
    // therefore set the year without a reload per step and fills the list once at its end.
    connect(m_dersYili, &QComboBox::activated, this, &Form_Kurum_Secimi1::dersYiliSecildi);
    connect(m_spOkul, &grid::SpreadGrid::enterPressed, this,
            [this](int row, int) { sonSatirdaEnter(row); });
    connect(m_tamam, &QPushButton::clicked, this, &Form_Kurum_Secimi1::cmdTamam_Click);
    connect(m_sil, &QPushButton::clicked, this, &Form_Kurum_Secimi1::cmdSil_Click);
    connect(m_iptal, &QPushButton::clicked, this, &Form_Kurum_Secimi1::cmdIptal_Click);
}

int Form_Kurum_Secimi1::exec()
{
    FormYukle();
    FormuOrtala(this);
    return QDialog::exec();
}

// The order matters: the institution database is brought up to date first because the school list
// is read from it, then the year is settled because the list depends on it. A database error is
// reported but does not stop the loading; the year can still be shown.
void Form_Kurum_Secimi1::FormYukle()
{
    {
        ui::BusyCursor kum;
        try {
            const schema::KurumGuncellemeSonucu sonuc = schema::KurumVeritabaniGuncelle();
            // The position is optional and counts from 0, so with 5 years in the box 0 to 4 are
            // taken and 5 is ignored.
            if (sonuc.dersYiliSirasi && *sonuc.dersYiliSirasi >= 0 &&
                *sonuc.dersYiliSirasi < m_dersYili->count())
                m_dersYili->setCurrentIndex(*sonuc.dersYiliSirasi);
        } catch (const db::Error& e) {
            ui::messageBox(QStringLiteral("Kurum veri tabanı açılamadı.\n%1").arg(e.message()),
                           ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Kurum Seçimi"));
        }
    }

    const std::optional<QString> yil = AktifDersYiliOku();
    if (!yil) {
        ui::messageBox(QStringLiteral("Ders yılı dosyası boş."), ui::Buttons::Ok, ui::Icon::Warning);
        // With no year in the session the list below stays blank, and with nothing selected in the
        // box OK refuses until a year is picked.
        oturum().gDersYili.clear();
        m_dersYili->setCurrentIndex(-1);
    } else {
        // Three cases: a listed year is selected as found; a valid one missing from the list is
        // appended, so after 12 entries (0 to 11) it gets index 12; anything else falls back to
        // the default year, which is also put in the session.
        int i = m_dersYili->findText(*yil);
        if (i < 0 && DersYiliGecerliMi(*yil)) {
            // A year past the list's end still opens: the list grows with the installation.
            m_dersYili->addItem(*yil);
            i = m_dersYili->count() - 1;
        }
        if (i < 0) {
            oturum().gDersYili = VarsayilanDersYili();
            i = m_dersYili->findText(oturum().gDersYili);
        }
        m_dersYili->setCurrentIndex(i);
    }
    OkulListesiDoldur();
}

// Reads the year from the session, not from the box, so callers must set gDersYili first. The rows
// are blanked before anything is read: with no year, a closed database or a failed read, no school
// of the previous year stays visible.
void Form_Kurum_Secimi1::OkulListesiDoldur()
{
    grid::SpreadGrid& g = *m_spOkul;
    g.setMaxRows(kTasarimSatirlari);
    for (int r = 1; r <= g.maxRows(); ++r)
        g.setText(r, 1, QString());

    const QString yil = oturum().gDersYili.trimmed();
    if (!yil.isEmpty() && acikVeritabanlari().gKurumDb) {
        try {
            // The map is sorted by school number, so its last key is the highest row needed:
            // schools 3 and 14 grow the grid to 14 rows, and the rows between stay blank. The
            // empty check comes first because lastKey() needs an entry.
            const QMap<int, QString> okullar = OkulListesi(kurumDb(), yil);
            if (!okullar.isEmpty() && okullar.lastKey() > g.maxRows())
                g.setMaxRows(okullar.lastKey());
            for (auto it = okullar.constBegin(); it != okullar.constEnd(); ++it)
                g.setText(it.key(), 1, it.value());
        } catch (const db::Error& e) {
            ui::messageBox(QStringLiteral("Okul listesi okunamadı.\n%1").arg(e.message()),
                           ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Kurum Seçimi"));
        }
    }
    // toInt() gives 0 for an empty or non-numeric number, which falls back to row 1. With 10 rows,
    // "7" selects row 7 and "12" selects row 1.
    const int okul = oturum().gOkulNo.toInt();
    const int satir = okul >= 1 && okul <= g.maxRows() ? okul : 1;
    g.goToCell(satir, 1);
}

void Form_Kurum_Secimi1::dersYiliSecildi(int index)
{
    if (index < 0)
        return;
    // Must precede the reload, which takes the year from the session.
    oturum().gDersYili = m_dersYili->itemText(index);
    OkulListesiDoldur();
}

// Enter on the last row adds one, so with 10 rows it opens row 11 for a further school; elsewhere
// it steps down. Row 0, the heading, is left alone.
void Form_Kurum_Secimi1::sonSatirdaEnter(int row)
{
    grid::SpreadGrid& g = *m_spOkul;
    if (row == g.maxRows()) {
        g.setMaxRows(row + 1);
        g.goToCell(row + 1, 1);
    } else if (row >= 1) {
        g.goToCell(row + 1, 1);
    }
}

void Form_Kurum_Secimi1::keyPressEvent(QKeyEvent* e)
{
    // Enter belongs to the grid (and to OK through the default button elsewhere); Esc is the
    // exit button, which asks first.
    if (e->key() == Qt::Key_Escape) {
        // Returning keeps QDialog from handling Esc with a reject() of its own, which would skip
        // the question, the gGirisIptal flag and VeritabaniKapat().
        cmdIptal_Click();
        return;
    }
    QDialog::keyPressEvent(e);
}

void Form_Kurum_Secimi1::closeEvent(QCloseEvent* e)
{
    // The window has no close box; the window manager's close is the exit button.
    e->ignore();
    // With the event ignored, a "no" leaves the window up; a "yes" ends it through reject().
    cmdIptal_Click();
}

// Deletes the active row's school for the year shown in the box; the row number is passed as the
// school number. A heading or blank row is ignored without a message.
void Form_Kurum_Secimi1::cmdSil_Click()
{
    grid::SpreadGrid& g = *m_spOkul;
    const int satir = g.activeRow();
    if (satir < 1)
        return;
    const QString ad = g.text(satir, 1).trimmed();
    if (ad.isEmpty())
        return;
    const QString yil = m_dersYili->currentText().trimmed();
    const QString soru = ad + QStringLiteral(" İle İlgili") + QStringLiteral("\n\n") + yil +
                         QStringLiteral(" Yılına Ait Tüm Kayıtlar Silinecektir!") +
                         QStringLiteral("\n\n") + QStringLiteral("Devam Etmek İstiyor musunuz?");
    if (ui::messageBox(soru, ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("UYARI"), 2) !=
        ui::Answer::Yes)
        return;

    OkulSilmeSonucu sonuc;
    try {
        sonuc = OkulSil(kurumDb(), satir, yil);
    } catch (const db::Error& e) {
        sonuc.hata = e.message();
    }
    if (!sonuc.tamam) {
        ui::messageBox(sonuc.hata, ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("UYARI"));
        return;
    }
    // Only the text is cleared. Removing the row would shift the schools below it to other
    // numbers: after deleting school 3, school 4 must still stand in row 4.
    g.setText(satir, 1, QString());
    // The question spoke of deleting; say where the data went.
    if (const QString mesaj = OkulSilindiMesaji(sonuc); !mesaj.isEmpty())
        ui::messageBox(mesaj, ui::Buttons::Ok, ui::Icon::Information, QStringLiteral("UYARI"));
}

void Form_Kurum_Secimi1::cmdIptal_Click()
{
    if (ui::messageBox(QStringLiteral("Programdan çıkmak istiyor musunuz?.."), ui::Buttons::YesNo,
                       ui::Icon::Information, QStringLiteral("UYARI")) != ui::Answer::Yes)
        return;
    // The flag is set before reject() so that the caller of exec() finds it when the result
    // arrives.
    oturum().gGirisIptal = true;
    VeritabaniKapat();
    reject();
}

// Checks the year, then the name, then completes the choice; a failure at any of these returns
// with the window still open and the grid as typed. The focus moves first because the cells are
// read right after it.
void Form_Kurum_Secimi1::cmdTamam_Click()
{
    grid::SpreadGrid& g = *m_spOkul;
    // A name still being typed counts as typed.
    g.table()->setFocus();
    const QString yil = m_dersYili->currentText().trimmed();
    if (yil.isEmpty()) {
        ui::messageBox(QStringLiteral("Lütfen bir eğitim öğretim yılı seçiniz."), ui::Buttons::Ok,
                       ui::Icon::Warning, QStringLiteral("AÇIKLAMA"));
        return;
    }
    const int satir = g.activeRow();
    const QString ad = satir >= 1 ? g.text(satir, 1).trimmed() : QString();
    if (ad.isEmpty()) {
        AktifDersYiliYaz(yil);
        ui::messageBox(QStringLiteral("Programa Girebilmek İçin Lütfen Bir Kurum Seçiniz"),
                       ui::Buttons::Ok, ui::Icon::Question, QStringLiteral("AÇIKLAMA"));
        return;
    }
    // The numbers of all named rows, including those just typed: names in rows 1, 2 and 5 give
    // "1", "2", "5".
    QStringList okulNolari;
    for (int r = 1; r <= g.maxRows(); ++r) {
        if (!g.text(r, 1).trimmed().isEmpty())
            okulNolari << QString::number(r);
    }

    KurumSecimiSonucu sonuc;
    {
        ui::BusyCursor kum;
        sonuc = KurumSecimiTamamla(yil, satir, ad, okulNolari);
    }
    if (!sonuc.tamam()) {
        ImlecNormal();
        if (sonuc.durum == KurumSecimiSonucu::Durum::FormatHatasi)
            ui::messageBox(sonuc.mesaj);
        else
            ui::messageBox(sonuc.mesaj, ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Kurum Seçimi"));
        return;
    }

    // Hiding already tells the modal loop to stop, but exec() cannot return before this slot does,
    // so it still gives the result set by accept() below. Processing events lets the window vanish
    // before the steps that block the interface.
    hide();
    QCoreApplication::processEvents();
    QStringList hatalar;
    {
        ui::BusyCursor kum;
        hatalar = SecimSonrasiIslemler();
    }
    ImlecNormal();
    // Errors of the follow-up steps are only warnings: the choice is already complete, so the
    // window is accepted all the same.
    if (!hatalar.isEmpty())
        ui::messageBox(hatalar.join(QLatin1Char('\n')), ui::Buttons::Ok, ui::Icon::Warning,
                       QStringLiteral("Kurum Seçimi"));
    accept();
}

}  // namespace nuvri
