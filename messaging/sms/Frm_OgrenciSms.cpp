/*
 * Links three grids: the active coordinator decides the workplaces listed, and the ticked
 * workplaces decide the students. Each change rebuilds the grids below it, in the order
 * KoordinatorleriListele, IsletmeleriListele, OgrencileriListele. m_dolduruluyor mutes the grid
 * signals while code writes cells, and the next step is then called once by hand. Ticks are the
 * texts "1" and "0" in column 1, with rows and columns counted from 1. In the end alicilar turns
 * the ticked student rows into recipients.
 */
#include "messaging/sms/Frm_OgrenciSms.h"

#include "core/lib/GridHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "messaging/sms/SmsAlicilari.h"
#include "messaging/sms/SmsAyarlari.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvri {

Frm_OgrenciSms::Frm_OgrenciSms(QWidget* parent)
    : SmsAliciPenceresi(parent, QStringLiteral("Frm_OgrenciSms"), QStringLiteral("Öğrenciye SMS Gönderme"))
{
    SmsBeklemeImleci bekle;
    m_ogretmenler = SutunluListeIzgarasi(this, QStringLiteral("SPR_OGRETMEN"),
                                         {QString(), QStringLiteral("Koordinatör Öğretmen"), QStringLiteral("Öğr.")},
                                         {3, 24, 5}, true);
    // Coordinators are chosen by the active row, not by a tick, so their tick column is kept out
    // of sight.
    m_ogretmenler->setColHidden(1, true);
    m_isletmeler = SutunluListeIzgarasi(this, QStringLiteral("SPR_ISLETME"),
                                        {QString(), QStringLiteral("İşletme"), QStringLiteral("Öğr.")}, {3, 30, 5},
                                        true);
    m_ogrenciler = SutunluListeIzgarasi(
        this, QStringLiteral("SPR_OGRENCI"),
        {QString(), QStringLiteral("No"), QString(), QStringLiteral("Sınıf"), QStringLiteral("Adı"),
         QStringLiteral("Soyadı"), QStringLiteral("Adı Soyadı"), QStringLiteral("Cep Telefonu"),
         QStringLiteral("İşletme")},
        {3, 7, 2, 7, 12, 12, 22, 14, 24}, true);
    // Column 3 is left blank, and 5 and 6 hold the first name and surname that alicilar needs
    // separately; the user sees them joined in column 7.
    for (const int k : {3, 5, 6})
        m_ogrenciler->setColHidden(k, true);

    auto* ust = new QGridLayout;
    ust->addWidget(new QLabel(QStringLiteral("Koordinatör Öğretmenler"), this), 0, 0);
    ust->addWidget(new QLabel(QStringLiteral("İşletmeler"), this), 0, 1);
    ust->addWidget(SmsIsaretCifti(this, QStringLiteral("picSelect"), QStringLiteral("picDeselect"),
                               [this](bool i) { isletmeleriIsaretle(i); }, true),
                   0, 2, Qt::AlignRight);
    ust->addWidget(m_ogretmenler, 1, 0);
    ust->addWidget(m_isletmeler, 1, 1, 1, 2);
    ust->addWidget(new QLabel(QStringLiteral("Öğrenciler"), this), 2, 0);
    ust->addWidget(SmsIsaretCifti(this, QStringLiteral("picSelect1"), QStringLiteral("picDeselect1"),
                               [this](bool i) { ogrencileriIsaretle(i); }, true),
                   2, 1, 1, 2, Qt::AlignRight);
    ust->addWidget(m_ogrenciler, 3, 0, 1, 3);
    ust->setRowStretch(1, 2);
    ust->setRowStretch(3, 3);
    ust->setColumnStretch(0, 2);
    ust->setColumnStretch(1, 3);
    listeAlani()->addLayout(ust);

    // The handler passes on the row being entered, since the grid's active row may still be the
    // old one at this point. A new row of 0 or less means there is no coordinator to select.
    connect(m_ogretmenler, &grid::SpreadGrid::leaveCell, this, [this](int, int, int yeniSatir, int) {
        if (!m_dolduruluyor && yeniSatir > 0)
            koordinatorSec(yeniSatir);
    });
    // A tick is the one cell change that alters which students belong in the list; writes to the
    // name and count columns are ignored.
    connect(m_isletmeler, &grid::SpreadGrid::cellChanged, this, [this](int, int kolon) {
        if (!m_dolduruluyor && kolon == 1)
            OgrencileriListele();
    });
    KoordinatorleriListele();
    resize(900, 720);
}

QString Frm_OgrenciSms::koordinator() const
{
    // An empty grid or a row out of range gives an empty name, which IsletmeleriListele takes as
    // nothing to list.
    const int satir = m_ogretmenler->activeRow();
    return satir >= 1 && satir <= m_ogretmenler->maxRows() ? m_ogretmenler->text(satir, 2) : QString();
}

void Frm_OgrenciSms::KoordinatorleriListele()
{
    m_dolduruluyor = true;
    m_ogretmenler->setMaxRows(0);
    try {
        // The query runs before the grid gets its rows, so a failing query leaves it at zero rows.
        const QList<SmsAdSayisi> liste = SmsKoordinatorleri(ogrenciDb());
        m_ogretmenler->setMaxRows(int(liste.size()));
        for (int i = 0; i < liste.size(); ++i) {
            m_ogretmenler->setText(i + 1, 1, QStringLiteral("0"));
            m_ogretmenler->setText(i + 1, 2, liste[i].ad);
            m_ogretmenler->setText(i + 1, 3, QString::number(liste[i].sayi));
        }
    } catch (const db::Error&) {
        // No year database: the lists stay empty.
    }
    // The cursor goes to column 2 because column 1 is hidden. The flag is still set, so this move
    // does not start a listing of its own; the call at the end does that once.
    if (m_ogretmenler->maxRows() > 0)
        m_ogretmenler->goToCell(1, 2);
    m_dolduruluyor = false;
    IsletmeleriListele();
}

void Frm_OgrenciSms::koordinatorSec(int satir)
{
    if (satir < 1 || satir > m_ogretmenler->maxRows())
        return;
    // Moving the cursor can raise leaveCell, which would call this method again; the flag stops
    // that. When the call came from a cursor already on the row, no move is made.
    m_dolduruluyor = true;
    if (m_ogretmenler->activeRow() != satir)
        m_ogretmenler->goToCell(satir, 2);
    m_dolduruluyor = false;
    IsletmeleriListele();
}

void Frm_OgrenciSms::IsletmeleriListele()
{
    // Without the flag each tick written below would rebuild the student list: three workplaces
    // would mean three extra builds on half-filled rows. With it there is one build, at the end.
    m_dolduruluyor = true;
    m_isletmeler->setMaxRows(0);
    const QString k = koordinator();
    if (!k.isEmpty()) {
        try {
            const QList<SmsAdSayisi> liste = SmsKoordinatorIsletmeleri(ogrenciDb(), k);
            m_isletmeler->setMaxRows(int(liste.size()));
            for (int i = 0; i < liste.size(); ++i) {
                // Workplaces start ticked, so choosing a coordinator lists the students of all of
                // them at once.
                m_isletmeler->setText(i + 1, 1, QStringLiteral("1"));
                m_isletmeler->setText(i + 1, 2, liste[i].ad);
                m_isletmeler->setText(i + 1, 3, QString::number(liste[i].sayi));
            }
        } catch (const db::Error&) {
        }
    }
    m_dolduruluyor = false;
    OgrencileriListele();
}

void Frm_OgrenciSms::OgrencileriListele()
{
    // Students are gathered afresh from the ticked workplaces, so ticks set by hand in this list
    // do not survive a rebuild. A database error part way ends the loop and keeps the rows added
    // so far.
    m_ogrenciler->setMaxRows(0);
    const QString k = koordinator();
    try {
        for (int s = 1; s <= m_isletmeler->maxRows(); ++s) {
            if (m_isletmeler->text(s, 1) != u"1")
                continue;
            for (const SmsOgrencisi& o : SmsIsletmeOgrencileri(ogrenciDb(), k, m_isletmeler->text(s, 2))) {
                // Rows are appended across workplaces: with 3 students in the first and 2 in the
                // second, the first fills rows 1 to 3 and the second rows 4 and 5.
                const int r = m_ogrenciler->maxRows() + 1;
                m_ogrenciler->setMaxRows(r);
                // The order here must match the grid's nine columns and the column numbers read
                // back in alicilar. Item 0 goes to column 1, hence c - 1 below.
                const QStringList hucreler{QStringLiteral("1"), o.numara,  QString(),  o.sinif,    o.adi,
                                           o.soyadi,           o.adi + u' ' + o.soyadi, o.telefon, o.isletme};
                for (int c = 1; c <= hucreler.size(); ++c)
                    m_ogrenciler->setText(r, c, hucreler[c - 1]);
            }
        }
    } catch (const db::Error&) {
    }
    if (m_ogrenciler->maxRows() > 0)
        m_ogrenciler->goToCell(1, 7);
}

void Frm_OgrenciSms::isletmeleriIsaretle(bool isaretli)
{
    // All ticks change under the flag, then the students are listed once instead of once per row.
    // That rebuild ticks the listed students again.
    m_dolduruluyor = true;
    for (int s = 1; s <= m_isletmeler->maxRows(); ++s)
        m_isletmeler->setText(s, 1, isaretli ? QStringLiteral("1") : QStringLiteral("0"));
    m_dolduruluyor = false;
    OgrencileriListele();
}

void Frm_OgrenciSms::ogrencileriIsaretle(bool isaretli)
{
    // No flag is needed, as the constructor connects nothing to changes in the student grid.
    for (int s = 1; s <= m_ogrenciler->maxRows(); ++s)
        m_ogrenciler->setText(s, 1, isaretli ? QStringLiteral("1") : QStringLiteral("0"));
}

QList<SmsAlicisi> Frm_OgrenciSms::alicilar(const QString& baslik, const QString& mesaj)
{
    QList<SmsOgrencisi> secilenler;
    for (int s = 1; s <= m_ogrenciler->maxRows(); ++s) {
        if (m_ogrenciler->text(s, 1) != u"1")
            continue;
        // The values follow the field order of SmsOgrencisi. Column 3, which is blank, and column
        // 7, the joined name, are left out.
        secilenler << SmsOgrencisi{m_ogrenciler->text(s, 2), m_ogrenciler->text(s, 4), m_ogrenciler->text(s, 5),
                                   m_ogrenciler->text(s, 6), m_ogrenciler->text(s, 8), m_ogrenciler->text(s, 9)};
    }
    SmsOgrenciGonderimi g;
    try {
        // The texts are made per student from the SMS database. If that fails, the user sees the
        // error, the caller gets an empty list and the shared list set below keeps its former
        // content.
        g = SmsOgrenciMesajlari(smsDb(), secilenler, baslik, mesaj);
    } catch (const db::Error& e) {
        ui::messageBox(e.message(), ui::Buttons::Ok, ui::Icon::Critical, windowTitle());
        return {};
    }
    // Students reported as out of credit are handed over through the shared settings, because the
    // return value carries recipients alone.
    smsAyarlari().gKontorsuzOgrenciler = g.kontorsuzlar;
    return g.alicilar;
}

} // namespace nuvri
