// Field and branch links window.
#include "settings/definitions/Frm_AlanDallariTanimlama.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/settings/Aramalar.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/Yetkiler.h"
#include "platform/grid/SpreadGrid.h"
#include "settings/definitions/AlanDallari.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Shows the branches of one field in two lists and moves a branch between them as it is linked or
// unlinked. The current row of the field grid steers the window: AlanDallariDoldur copies its
// trimmed name into m_alanAdi, and DalEkle and DalCikar work with that copy instead of reading the
// grid again. Both write to the database first and move the row on screen only when the write did
// not throw, so the lists follow what is stored. The constructor opens the database and reject
// closes it.
grid::SpreadGrid* listeIzgarasi(QWidget* ust, const QString& ad, const QString& baslik)
{
    grid::SpreadGrid* g = ListeIzgarasi(ust, ad, {baslik});
    g->setColWidth(1, 32);
    return g;
}

void listeyiDoldur(grid::SpreadGrid& g, const QStringList& adlar)
{
    g.setMaxRows(static_cast<int>(adlar.size()));
    for (int r = 1; r <= adlar.size(); ++r)
        g.setText(r, 1, adlar.at(r - 1));
}

// Moves the current row's text of one grid to the end of the other and makes it current there.
void satiriTasi(grid::SpreadGrid& kaynak, int satir, grid::SpreadGrid& hedef, const QString& metin)
{
    // The source row is gone before metin is written, so metin must not depend on it; both callers
    // pass a local copy. The name lands below the last row (a target of 4 rows gets row 5), so it
    // stands out of name order until the next AlanDallariDoldur.
    kaynak.deleteRows(satir);
    const int yeni = hedef.maxRows() + 1;
    hedef.setMaxRows(yeni);
    hedef.setText(yeni, 1, metin);
    hedef.goToCell(yeni, 1);
}

}  // namespace

Frm_AlanDallariTanimlama::Frm_AlanDallariTanimlama(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_AlanDallariTanimlama"));
    setWindowTitle(QStringLiteral("ALAN DALLARI TANIMLAMA"));

    m_alan = listeIzgarasi(this, QStringLiteral("SPR_ALAN"), QStringLiteral("Alanlar"));
    m_alanDallari = listeIzgarasi(this, QStringLiteral("SPR_ALAN_DALLARI"), QStringLiteral("Alan Dalları"));
    m_dal = listeIzgarasi(this, QStringLiteral("SPR_DAL"), QStringLiteral("Dallar"));

    auto* ekle = new QPushButton(QStringLiteral("Dal Ekle"), this);
    ekle->setObjectName(QStringLiteral("CMD_DAL_EKLE"));
    auto* cikar = new QPushButton(QStringLiteral("Dal Çıkar"), this);
    cikar->setObjectName(QStringLiteral("CMD_DAL_CIKAR"));
    auto* cikis = new QPushButton(QStringLiteral("&Çıkış (Esc)"), this);
    cikis->setObjectName(QStringLiteral("CMD_CIKIS"));
    // Push buttons in a QDialog are auto-default, and Enter could press one of them. With this
    // off, Enter in a grid does not link or unlink a branch.
    for (QPushButton* b : {ekle, cikar, cikis})
        b->setAutoDefault(false);

    auto* orta = new QVBoxLayout;
    orta->addStretch();
    orta->addWidget(ekle);
    orta->addWidget(cikar);
    orta->addStretch();
    auto* ust = new QHBoxLayout;
    ust->addWidget(m_alan, 1);
    ust->addWidget(m_alanDallari, 1);
    ust->addLayout(orta);
    ust->addWidget(m_dal, 1);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(ust, 1);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(cikis);
    duzen->addLayout(alt);

    connect(ekle, &QPushButton::clicked, this, [this] { DalEkle(); });
    connect(cikar, &QPushButton::clicked, this, [this] { DalCikar(); });
    connect(cikis, &QPushButton::clicked, this, [this] { reject(); });
    connect(m_alan->table(), &QTableWidget::cellClicked, this, [this] { AlanDallariDoldur(); });
    // cellClicked covers the mouse alone; the event filter covers the keys that move the current
    // row.
    m_alan->table()->installEventFilter(this);

    resize(900, 520);
    FormuEkranaOrtala(this);
    VeritabaniAc();
    ui::BusyCursor kum;
    try {
        listeyiDoldur(*m_alan, AdListesi(ogrenciDb(), QStringLiteral("Alanlar"), QStringLiteral("Alan_Adi")));
    } catch (const db::Error&) {
        // An unreadable list stays empty.
    }
    // Moving by code raises no cellClicked, so the two branch lists need the explicit call that
    // follows.
    m_alan->goToCell(1, 1);
    AlanDallariDoldur();
}

void Frm_AlanDallariTanimlama::AlanDallariDoldur()
{
    // Emptied before the query, so that a failed read does not leave the previous field's branches
    // under the new field.
    m_dal->setMaxRows(0);
    m_alanDallari->setMaxRows(0);
    const int satir = m_alan->activeRow();
    // A row outside 1..maxRows, as with no fields listed, gives an empty name. The query below
    // still runs with it.
    m_alanAdi = (satir >= 1 && satir <= m_alan->maxRows()) ? m_alan->text(satir, 1).trimmed() : QString();
    try {
        const AlanDallariBolumu bolum = nuvri::AlanDallariDoldur(ogrenciDb(), m_alanAdi);
        listeyiDoldur(*m_alanDallari, bolum.bagli);
        listeyiDoldur(*m_dal, bolum.bagliOlmayan);
    } catch (const db::Error&) {
        // The lists stay as far as they came.
    }
}

void Frm_AlanDallariTanimlama::DalEkle()
{
    if (!YazmaHakkiKontrol())
        return;
    // A link needs a field: with no field listed there is nothing to link to.
    if (m_alanAdi.isEmpty())
        return;
    const int satir = m_dal->activeRow();
    if (satir < 1 || satir > m_dal->maxRows())
        return;
    const QString dal = m_dal->text(satir, 1).trimmed();
    try {
        // The qualifier picks the database function; a bare DalEkle would find this method, which
        // takes no arguments.
        nuvri::DalEkle(ogrenciDb(), m_alanAdi, dal);
    } catch (const db::Error& e) {
        DegisiklikHatasiGoster(QStringLiteral("\"%1\" dalı alana eklenemedi.").arg(dal), e);
        return;
    }
    satiriTasi(*m_dal, satir, *m_alanDallari, dal);
}

void Frm_AlanDallariTanimlama::DalCikar()
{
    if (!YazmaHakkiKontrol())
        return;
    const int satir = m_alanDallari->activeRow();
    if (satir < 1 || satir > m_alanDallari->maxRows())
        return;
    const QString dal = m_alanDallari->text(satir, 1).trimmed();
    // The lookup shares the try with the removal, so when the use of the pair cannot be read
    // nothing is unlinked.
    try {
        const DalKullanimi kullanim = DalKullanimiBul(ogrenciDb(), m_alanAdi, dal);
        // A pair not in use is unlinked without a question. For a used one, any answer but Yes
        // leaves the link and both lists as they are.
        if (kullanim.kullanilmis() &&
            ui::messageBox(DalCikarSorusu(dal, kullanim), ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("DİKKAT"),
                           2) != ui::Answer::Yes)
            return;
        nuvri::DalCikar(ogrenciDb(), m_alanAdi, dal);
    } catch (const db::Error& e) {
        DegisiklikHatasiGoster(QStringLiteral("\"%1\" dalı alandan çıkarılamadı.").arg(dal), e);
        return;
    }
    satiriTasi(*m_alanDallari, satir, *m_dal, dal);
}

void Frm_AlanDallariTanimlama::reject()
{
    // Escape and the title bar's close button reach QDialog::reject as well, so the database is
    // closed on those ways out too.
    VeritabaniKapat();
    QDialog::reject();
}

bool Frm_AlanDallariTanimlama::eventFilter(QObject* watched, QEvent* event)
{
    // On release the table has already moved its current row, while on press activeRow would still
    // give the old field. Any released key refills the lists, even if the row stayed the same, and
    // the event is passed on.
    if (watched == m_alan->table() && event->type() == QEvent::KeyRelease)
        AlanDallariDoldur();
    return QDialog::eventFilter(watched, event);
}

}  // namespace nuvri
