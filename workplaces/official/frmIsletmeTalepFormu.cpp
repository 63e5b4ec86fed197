// The intern request form window.
#include "workplaces/official/frmIsletmeTalepFormu.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/SystemHelpers.h"
#include "core/settings/IsletmeKarti.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/grid/SpreadGrid.h"
#include "settings/workplaces/IsletmeKayit.h"
#include "workplaces/official/ResmiFormParcalari.h"
#include "workplaces/official/ResmiFormRaporlari.h"
#include "workplaces/official/ResmiFormlar.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// A tick is a row whose tick cell is "1" and whose name is not blank.
bool adliIsaretli(const grid::SpreadGrid& g, int satir)
{
    // Both grids keep the tick in column 1 and the name in column 2, so one test serves teachers
    // and workplaces. A ticked row whose name is just spaces counts as not ticked and adds no
    // print row.
    return g.text(satir, 1) == QLatin1String("1") && !g.text(satir, 2).trimmed().isEmpty();
}

} // namespace

// Shows teachers and workplaces side by side for ticking and turns the ticks into a printed
// request form. The constructor builds the widgets first, then fills the year box and both grids.
// Nothing is gathered while the clerk ticks: Yazdir calls ListeOlustur, which reads both grids
// afresh, writes the matching rows into the hidden m_liste, and the report is built from that
// grid. The column order of the grids is therefore shared between the constructor and
// ListeOlustur.
frmIsletmeTalepFormu::frmIsletmeTalepFormu(QWidget* parent)
    : BelgePenceresi(QStringLiteral("frmIsletmeTalepFormu"), parent)
{
    setWindowTitle(QStringLiteral(" İŞLETME TALEP FORMU"));
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(baslikEtiketi(QStringLiteral("İŞLETME STAJYER ÖĞRENCİ TALEP FORMU")));
    auto* izgaralar = new QGridLayout;
    m_ogretmenler = IsaretIzgarasi(this, QStringLiteral("SprOgretmen"),
                                   {QString(), QStringLiteral("KOORDİNATÖR ÖĞRETMEN")}, {4, 28});
    m_isletmeler =
        IsaretIzgarasi(this, QStringLiteral("SprIsletme"),
                       {QString(), QStringLiteral("İŞLETME ADI"), QStringLiteral("İşletme Adresi"),
                        QStringLiteral("İşletme Telefonu")},
                       {4, 30, 34, 14});
    m_liste =
        SutunluListeIzgarasi(this, QStringLiteral("sprListe"),
                             {QStringLiteral("KOORDİNATÖR ÖĞRETMEN"), QStringLiteral("İşletme Adı"),
                              QStringLiteral("İşletme Adresi"), QStringLiteral("İşletme Telefonu")},
                             {});
    // The clerk does not see this grid: it carries the rows from ListeOlustur to the report, and
    // its four columns follow the order in which ListeOlustur appends the values.
    m_liste->hide();
    auto* ogretmenResimleri = new IsaretResimCifti(*m_ogretmenler, QStringLiteral("picSelect4"),
                                                   QStringLiteral("picDeselect4"), this);
    auto* isletmeResimleri = new IsaretResimCifti(*m_isletmeler, QStringLiteral("picSelect"),
                                                  QStringLiteral("picDeselect"), this);
    izgaralar->addWidget(ogretmenResimleri, 0, 0);
    izgaralar->addWidget(isletmeResimleri, 0, 1);
    izgaralar->addWidget(m_ogretmenler, 1, 0);
    izgaralar->addWidget(m_isletmeler, 1, 1);
    izgaralar->setColumnStretch(0, 1);
    izgaralar->setColumnStretch(1, 2);
    izgaralar->setRowStretch(1, 1);
    ana->addLayout(izgaralar, 1);

    auto* alt = new QHBoxLayout;
    auto* aciklamalar = new QVBoxLayout;
    // The literals after the third comma have no comma between them and join into one text, so the
    // loop makes four labels, one for each combination of ticks.
    for (const char* metin :
         {"Hiçbir seçim yapılmazsa, tek sayfalık boş bir liste çıkar.",
          "Sadece Öğretmenler seçilirse, seçilen her öğretmen için boş liste çıkar.",
          "Sadece İşletmeler seçilirse, seçilen işletmeler ile ilgili bilgiler listeye çıkar.",
          "Hem Öğretmenler hemde  İşletmeler seçilirse, seçilen öğretmenelere atanan işletmeler "
          "ile ilgili bilgiler "
          "listeye çıkar."}) {
        auto* etiket = new QLabel(QString::fromUtf8(metin), this);
        etiket->setWordWrap(true);
        aciklamalar->addWidget(etiket);
    }
    alt->addLayout(aciklamalar, 1);
    auto* kutular = new QFormLayout;
    m_ogretimYili = new QComboBox(this);
    m_ogretimYili->setObjectName(QStringLiteral("CMB_OGRETIM_YILI"));
    m_listeTarihi = new QDateEdit(QDate::currentDate(), this);
    m_listeTarihi->setObjectName(QStringLiteral("txtListeTarihi"));
    m_listeTarihi->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_listeTarihi->setCalendarPopup(true);
    kutular->addRow(QStringLiteral(" Eğitim Öğretim Yılı"), m_ogretimYili);
    kutular->addRow(QStringLiteral(" Liste Tarihi"), m_listeTarihi);
    alt->addLayout(kutular);
    auto* dugmeler = new QVBoxLayout;
    QPushButton* yazdir = dugme(QStringLiteral("cmdYazdir"), QStringLiteral("Yazdır"));
    dugmeler->addWidget(yazdir);
    dugmeler->addWidget(cikisDugmesi(QStringLiteral("cmdCikis")));
    alt->addLayout(dugmeler);
    ana->addLayout(alt);
    resize(900, 600);
    connect(yazdir, &QPushButton::clicked, this, &frmIsletmeTalepFormu::Yazdir);

    ac();
    FormuEkranaOrtala(this);
    // Adding items to an empty combo box selects the first one, so Yazdir has a year to print even
    // if the clerk does not touch the box.
    m_ogretimYili->addItems(OgretimYillari(oturum().gDersYili));
    isaretIzgarasiniDoldur(*m_ogretmenler, [] { return KoordinatorOgretmenler(); });
    oku([this] {
        IsletmeKartlariniListele(
            *m_isletmeler,
            [](const QString& ad, const IsletmeKarti& k) {
                // The values go into columns 1 to 4 in this order: tick, name, address, telephone.
                // "0" leaves the row unticked, and ListeOlustur reads the same positions back, so
                // a change of order here must be made there too.
                return QStringList{QStringLiteral("0"), ad.trimmed(), k.gIsletmeAdresi,
                                   k.gIsletmeTelefon};
            },
            true);
    });
}

void frmIsletmeTalepFormu::ListeOlustur()
{
    // Emptying the grid first keeps the rows of an earlier print out of the next one.
    m_liste->setMaxRows(0);
    QStringList ogretmenler;
    // Grid rows count from 1, so the loop runs up to and including maxRows; row 0 is the heading.
    for (int satir = 1; satir <= m_ogretmenler->maxRows(); ++satir)
        if (adliIsaretli(*m_ogretmenler, satir))
            ogretmenler << m_ogretmenler->text(satir, 2).trimmed();
    QList<TalepIsletmesi> isletmeler;
    // Address and telephone are taken from the grid as they stand there, without reading the
    // workplace's card again.
    for (int satir = 1; satir <= m_isletmeler->maxRows(); ++satir)
        if (adliIsaretli(*m_isletmeler, satir))
            isletmeler.append({m_isletmeler->text(satir, 2).trimmed(), m_isletmeler->text(satir, 3),
                               m_isletmeler->text(satir, 4)});
    // Either list may be empty and is passed on as it is, since an empty choice is one of the
    // cases the window's labels describe. With two teachers and no workplace ticked, the call gets
    // two names and an empty list. The call finishes before the first row is appended.
    oku([&] {
        for (const TalepSatiri& s : TalepFormuSatirlari(ogretmenler, isletmeler))
            SatirEkle(*m_liste, {s.ogretmen, s.isletme, s.adres, s.telefon});
    });
}

void frmIsletmeTalepFormu::Yazdir()
{
    // The wait cursor covers just the gathering of the rows and is taken back before the preview
    // opens, so the clerk does not work in the preview under a busy cursor.
    ImlecBekle();
    ListeOlustur();
    ImlecNormal();
    // This has to follow ListeOlustur, because the report is built on m_liste and would otherwise
    // get the rows of the previous print or none.
    Act_IsletmeTalepFormu isleyici(*m_liste, m_ogretimYili->currentText());
    // The window title starts with a space, which trimmed() removes before the title is used for
    // the preview.
    BelgeyiOnizle(QStringLiteral("workplaces"), QStringLiteral("Act_IsletmeTalepFormu"), isleyici,
                  windowTitle().trimmed(), this);
}

} // namespace nuvri
