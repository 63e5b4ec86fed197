/*
 * One base window holds a tick list and the sending logic, and two subclasses fill it with
 * teachers or workplaces. Each subclass constructor passes its headings to the base, which builds
 * the grid, and then loads its rows through satirEkle. When recipients are wanted, alicilar walks
 * the ticked rows and lets the subclass's alici turn a name and number into a recipient. The
 * column order is therefore shared by satirEkle, alicilar and the headings.
 */
#include "messaging/sms/Frm_OgretmeneSms.h"

#include "core/lib/GridHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "messaging/sms/SmsAlicilari.h"
#include "platform/grid/SpreadGrid.h"

#include <QHBoxLayout>
#include <QLabel>

namespace nuvri {

SmsTekListePenceresi::SmsTekListePenceresi(QWidget* parent, const QString& ad, const QString& baslik,
                                           const QString& adBasligi, const QString& notBasligi)
    : SmsAliciPenceresi(parent, ad, baslik)
{
    m_liste = SutunluListeIzgarasi(this, QStringLiteral("vaSpread1"),
                                   {QString(), adBasligi, QStringLiteral("Cep Telefonu"), notBasligi}, {3, 34, 14, 30},
                                   true);
    auto* ust = new QHBoxLayout;
    ust->addWidget(new QLabel(adBasligi, this));
    ust->addStretch();
    ust->addWidget(SmsIsaretCifti(this, QStringLiteral("picSelect"), QStringLiteral("picDeselect"),
                                  [this](bool i) { tumunuIsaretle(i); }, false));
    listeAlani()->addLayout(ust);
    listeAlani()->addWidget(m_liste, 1);
}

// The row goes after the last one, so a grid of 4 rows gets row 5. It starts unticked, so a
// message reaches just those the user picks.
void SmsTekListePenceresi::satirEkle(const QString& ad, const QString& telefon, const QString& not_)
{
    const int r = m_liste->maxRows() + 1;
    m_liste->setMaxRows(r);
    m_liste->setText(r, 1, QStringLiteral("0"));
    m_liste->setText(r, 2, ad);
    m_liste->setText(r, 3, telefon);
    m_liste->setText(r, 4, not_);
}

void SmsTekListePenceresi::tumunuIsaretle(bool isaretli)
{
    for (int s = 1; s <= m_liste->maxRows(); ++s)
        m_liste->setText(s, 1, isaretli ? QStringLiteral("1") : QStringLiteral("0"));
}

void SmsTekListePenceresi::showEvent(QShowEvent* olay)
{
    // The base handler runs first, so the focus set here is the one that lasts.
    SmsAliciPenceresi::showEvent(olay);
    m_liste->setFocus();
}

QList<SmsAlicisi> SmsTekListePenceresi::alicilar(const QString& baslik, const QString& mesaj)
{
    // The text is the same for all recipients, so it is put together once before the loop. With no
    // row ticked the result is an empty list.
    const QString metin = SmsMesajMetni(baslik, mesaj);
    QList<SmsAlicisi> liste;
    for (int s = 1; s <= m_liste->maxRows(); ++s)
        if (m_liste->text(s, 1) == u"1")
            liste << alici(m_liste->text(s, 2), m_liste->text(s, 3), metin);
    return liste;
}

Frm_OgretmeneSms::Frm_OgretmeneSms(QWidget* parent)
    : SmsTekListePenceresi(parent, QStringLiteral("Frm_OgretmeneSms"), QStringLiteral("Öğretmene SMS Gönderme"),
                           QStringLiteral("Koordinatör Öğretmen"), QStringLiteral("Bölüm / Dal"))
{
    SmsBeklemeImleci bekle;
    // The grid already exists here, because the base constructor has finished.
    OgretmenYukle();
}

void Frm_OgretmeneSms::OgretmenYukle()
{
    // Emptied first, so that calling this again replaces the rows instead of doubling them; ticks
    // are lost with the old rows.
    vaSpread1()->setMaxRows(0);
    try {
        for (const SmsOgretmeni& o : SmsOgretmenleri(ogrenciDb()))
            satirEkle(o.adSoyad, o.telefon, o.bolumDal);
    } catch (const db::Error&) {
        // No year database: an empty list.
    }
}

SmsAlicisi Frm_OgretmeneSms::alici(const QString& ad, const QString& telefon, const QString& metin) const
{
    // The branch field stays blank, since the base hands over just the name and number from the
    // row.
    return SmsOgretmenAlicisi(SmsOgretmeni{ad, telefon, QString()}, metin);
}

Frm_IsletmeyeSms::Frm_IsletmeyeSms(QWidget* parent)
    : SmsTekListePenceresi(parent, QStringLiteral("Frm_IsletmeyeSms"), QStringLiteral("İşletmeye SMS Gönderme"),
                           QStringLiteral("İşletme"), QStringLiteral("Eğitim Sorumlusu"))
{
    SmsBeklemeImleci bekle;
    IsletmeYukle();
}

void Frm_IsletmeyeSms::IsletmeYukle()
{
    // As with the teachers, a reload starts from an empty grid, and a failing query leaves it
    // empty.
    vaSpread1()->setMaxRows(0);
    try {
        for (const SmsIsletmesi& i : SmsIsletmeleri(ogrenciDb()))
            satirEkle(i.ad, i.telefon, i.egitimSorumlusu);
    } catch (const db::Error&) {
    }
}

SmsAlicisi Frm_IsletmeyeSms::alici(const QString& ad, const QString& telefon, const QString& metin) const
{
    // The training officer is left blank for the same reason as the branch of a teacher: alici
    // does not receive the note column.
    return SmsIsletmeAlicisi(SmsIsletmesi{ad, telefon, QString()}, metin);
}

} // namespace nuvri
