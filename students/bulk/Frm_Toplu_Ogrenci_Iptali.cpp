// The bulk student deletion window.
#include "students/bulk/Frm_Toplu_Ogrenci_Iptali.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "insurance/statustools/PencereParcalari.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"
#include "students/records/OgrenciKaydi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Columns of the student grid; 7 to 9 carry the stored number and names, hidden.
enum Sutun { Isaret = 1, Numara, Tc, Adi, Soyadi, Sinif, KayitliNo, KayitliAdi, KayitliSoyadi };

// Builds one red warning label. The object name goes through fromLatin1, so it has to stay within
// Latin-1, while the shown text is a QString and may hold any Turkish letter. The parent owns the
// label, so callers never delete it.
QLabel* uyari(QWidget* ust, const char* ad, const QString& metin)
{
    auto* l = new QLabel(metin, ust);
    l->setObjectName(QString::fromLatin1(ad));
    l->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    return l;
}

} // namespace

// Builds both grids and the buttons, opens the database and lists the classes. The grids must
// exist before the mark pairs and the first listing, because both use their pointers, and
// VeritabaniAc has to come before SiniflariListele, which reads. The matching close is in reject.
Frm_Toplu_Ogrenci_Iptali::Frm_Toplu_Ogrenci_Iptali(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_Toplu_Ogrenci_Iptali"));
    setWindowTitle(QStringLiteral(
        "TOPLU ÖĞRENCİ İPTAL ETMEDİKKAT : YEDEK ALMADAN İPTAL İŞLEMİ YAPMAYINIZ!!!!"));

    m_siniflar = SutunluListeIzgarasi(this, QStringLiteral("SPR_SINIF"),
                                      {QString(), QStringLiteral("SINIF")}, {3, 14}, true);
    m_ogrenciler = SutunluListeIzgarasi(this, QStringLiteral("SPR_OGRENCI"),
                                        {QString(), QStringLiteral("Öğrenci No"),
                                         QStringLiteral("TC Kimlik No"), QStringLiteral("Adı"),
                                         QStringLiteral("Soyadı"), QStringLiteral("Sınıfı"),
                                         QString(), QString(), QString()},
                                        {3, 12, 15, 16, 16, 8, 1, 1, 1}, true);
    // Columns 7 to 9 stay in the grid although hidden, because ogrenciSatirlari reads the stored
    // number and names back from them.
    for (int k = KayitliNo; k <= KayitliSoyadi; ++k)
        m_ogrenciler->setColHidden(k, true);
    // Compared as numbers, 9 sorts before 10; compared as text, "10" would come first.
    m_ogrenciler->setColumnSortsAsNumber(Numara, true);
    m_ogrenciler->setColumnSortsAsNumber(Tc, true);
    // The clerk can reorder both grids, so no later code may assume that a row still stands where
    // the listing put it.
    for (grid::SpreadGrid* g : {m_siniflar, m_ogrenciler})
        g->setHeaderClickSorts(true);

    // Each pair is given the grid whose marks it sets, so the two pairs work independently of each
    // other.
    QStackedWidget* sinifCifti = sgkaraclari::isaretCifti(
        this, QStringLiteral("picSelect1"), QStringLiteral("picDeselect1"), m_siniflar);
    QStackedWidget* ogrenciCifti = sgkaraclari::isaretCifti(
        this, QStringLiteral("picSelect5"), QStringLiteral("picDeselect5"), m_ogrenciler);
    QPushButton* goster =
        DugmeOlustur(this, QStringLiteral("Öğrencileri Göster"), QStringLiteral("CMD_GOSTER"));
    // CMD_KAYIT is the deleting button here: its click runs IsaretliOgrencileriSil.
    QPushButton* sil = DugmeOlustur(this, QStringLiteral("İşaretli Öğrencileri İptal Et"),
                                    QStringLiteral("CMD_KAYIT"));
    QPushButton* cikis =
        DugmeOlustur(this, QStringLiteral("Ç&ıkış (Esc)"), QStringLiteral("CMD_CIKIS"));

    auto* uyarilar = new QHBoxLayout;
    uyarilar->addWidget(uyari(this, "Label1", QStringLiteral("DİKKAT")));
    uyarilar->addWidget(
        uyari(this, "Label2", QStringLiteral("YEDEK ALMADAN İPTAL İŞLEMİ YAPMAYINIZ!!!!")));
    uyarilar->addStretch();
    auto* sol = new QVBoxLayout;
    sol->addWidget(sinifCifti);
    sol->addWidget(m_siniflar, 1);
    sol->addWidget(goster);
    auto* sag = new QVBoxLayout;
    sag->addWidget(ogrenciCifti);
    sag->addWidget(m_ogrenciler, 1);
    auto* orta = new QHBoxLayout;
    // The stretch of 1 to 4 gives the classes about a fifth of the width, roughly 200 of the
    // initial 1000 pixels.
    orta->addLayout(sol, 1);
    orta->addLayout(sag, 4);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(sil);
    dugmeler->addWidget(cikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(uyarilar);
    duzen->addLayout(orta, 1);
    duzen->addLayout(dugmeler);
    resize(1000, 600);

    connect(goster, &QPushButton::clicked, this,
            &Frm_Toplu_Ogrenci_Iptali::IptalOgrencileriniListele);
    connect(sil, &QPushButton::clicked, this, &Frm_Toplu_Ogrenci_Iptali::IsaretliOgrencileriSil);
    // Qt also sends Esc and the closing of the window to reject, so every one of these ways out
    // closes the database.
    connect(cikis, &QPushButton::clicked, this, &Frm_Toplu_Ogrenci_Iptali::reject);

    VeritabaniAc();
    FormuEkranaOrtala(this);
    SiniflariListele();
}

// Fills the class grid with unmarked classes. If reading fails, the list is still empty after the
// message, so the grid ends up with no rows and the window stays usable.
void Frm_Toplu_Ogrenci_Iptali::SiniflariListele()
{
    QStringList siniflar;
    try {
        VeritabaniAcikTut();
        siniflar = IptalSiniflari();
    } catch (const db::Error& hata) {
        ui::messageBox(QStringLiteral("Sınıflar okunamadı:\n") + hata.message(), ui::Buttons::Ok,
                       ui::Icon::Warning, QStringLiteral("Uyarı"));
    }
    // Dropping all rows before sizing keeps texts and marks of an earlier listing from surviving
    // in reused rows.
    m_siniflar->setMaxRows(0);
    m_siniflar->setMaxRows(static_cast<int>(siniflar.size()));
    for (int s = 0; s < siniflar.size(); ++s) {
        // Grid rows count from 1 and the list from 0, so class 0 goes to row 1. Column 1 holds the
        // mark as text, "0" or "1", which IptalOgrencileriniListele tests.
        m_siniflar->setText(s + 1, 1, QStringLiteral("0"));
        m_siniflar->setText(s + 1, 2, siniflar.at(s));
    }
}

// Collects the marked classes and shows the students IptalOgrencileri returns for them. With no
// class marked, the empty list is passed on as it is. A database error empties the student grid,
// so no students of an earlier choice remain there to be deleted.
void Frm_Toplu_Ogrenci_Iptali::IptalOgrencileriniListele()
{
    ui::BusyCursor kum;
    QStringList secilenler;
    for (int s = 1; s <= m_siniflar->maxRows(); ++s)
        if (m_siniflar->text(s, 1).trimmed() == u"1")
            secilenler << m_siniflar->text(s, 2).trimmed();
    QList<IptalSatiri> liste;
    try {
        VeritabaniAcikTut();
        liste = IptalOgrencileri(secilenler);
    } catch (const db::Error& hata) {
        ui::messageBox(QStringLiteral("Öğrenciler listelenemedi:\n") + hata.message(),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
    }
    m_ogrenciler->setMaxRows(0);
    m_ogrenciler->setMaxRows(static_cast<int>(liste.size()));
    for (int s = 0; s < liste.size(); ++s) {
        const IptalSatiri& o = liste.at(s);
        // The order must follow the Sutun enum, since entry k lands in column k + 1: entry 0 is
        // the mark in column 1, entry 6 the stored number in column 7.
        const QStringList hucreler{o.isaret, o.numara,    o.tc,         o.adi,          o.soyadi,
                                   o.sinif,  o.kayitliNo, o.kayitliAdi, o.kayitliSoyadi};
        for (int k = 0; k < hucreler.size(); ++k)
            m_ogrenciler->setText(s + 1, k + 1, hucreler.at(k));
    }
}

// Reads the rows back from the grid instead of keeping the listed ones, because marks change and
// sorting moves rows. The stored number and names travel with their row, so each student stays
// identifiable in any order. All rows are returned, marked or not.
QList<IptalSatiri> Frm_Toplu_Ogrenci_Iptali::ogrenciSatirlari() const
{
    QList<IptalSatiri> liste;
    for (int s = 1; s <= m_ogrenciler->maxRows(); ++s) {
        const auto h = [this, s](int k) { return m_ogrenciler->text(s, k); };
        // The braces fill IptalSatiri by position, so these calls must keep the order of its
        // fields.
        liste.append({h(Isaret), h(Numara), h(Tc), h(Adi), h(Soyadi), h(Sinif), h(KayitliNo),
                      h(KayitliAdi), h(KayitliSoyadi)});
    }
    return liste;
}

// Passes through four gates before anything is deleted: a filled grid, the right to write, the
// clerk's confirmation and the question about locked months. Any of them ends the method with the
// data untouched.
void Frm_Toplu_Ogrenci_Iptali::IsaretliOgrencileriSil()
{
    if (m_ogrenciler->maxRows() == 0)
        return;
    if (!YazmaHakkiKontrol(oturum().gYazmaHakki))
        return;
    if (ui::messageBox(
            QStringLiteral(
                "Seçili Öğrenciler İptal Edilecektir.\n\nİşleme devam etmek istiyor musunuz?"),
            ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("UYARI"), 2) != ui::Answer::Yes)
        return;
    // Taken once, so that the lock check and the deletion work on the same rows and marks.
    const QList<IptalSatiri> satirlar = ogrenciSatirlari();
    // The lambda reads the locks for these rows when KilitliAylarSilinsinMi calls it; a false
    // answer stops the deletion.
    if (!KilitliAylarSilinsinMi([&] {
            VeritabaniAcikTut();
            return IptalKilitleri(satirlar);
        }))
        return;
    TopluIptalSonucu sonuc;
    {
        // The block ends the busy cursor before a message box can open.
        ui::BusyCursor kum;
        VeritabaniAcikTut();
        // The nuvri:: qualifier is required: without it the name would resolve to this method,
        // which takes no arguments.
        sonuc = nuvri::IsaretliOgrencileriSil(satirlar);
    }
    if (!sonuc.silinemeyenler.isEmpty())
        ui::messageBox(
            QStringLiteral("Şu öğrenciler silinemedi; kayıtlarının hiçbiri silinmedi:\n\n") +
                sonuc.silinemeyenler.join(u'\n'),
            ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
}

// Closes the database opened in the constructor before the dialog itself ends.
void Frm_Toplu_Ogrenci_Iptali::reject()
{
    VeritabaniKapat();
    QDialog::reject();
}

} // namespace nuvri
