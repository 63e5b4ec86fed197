// The workplace information form window.
#include "workplaces/forms/Frm_IsletmeBilgiFormu.h"

#include "core/documents/IzgaraBelgesi.h"
#include "core/lib/FileHelpers.h"
#include "workplaces/forms/FormYardimcilari.h"
#include "workplaces/forms/HatirlananMetinler.h"
#include "workplaces/forms/IsletmeFormRaporlari.h"
#include "workplaces/forms/KayitMetniKutusu.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

// Shows a dialog with a page count and a closing text, keeps both from one use to the next and
// prints the blank form. The constructor first builds the widgets with default contents, then
// replaces these with the stored values if the record file could be opened. Yazdir() and reject()
// both begin with sakla(), so neither the preview nor the exit goes ahead when storing fails. The
// page count is entry 0 and the text entry 1, in reading as in writing.
QString IsletmeBilgiDosyasi()
{
    return ProgramDosyasi(QStringLiteral("ISLETMEBILGIFORMU.INI"));
}

Frm_IsletmeBilgiFormu::Frm_IsletmeBilgiFormu(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_IsletmeBilgiFormu"));
    setWindowTitle(QStringLiteral("İŞLETME BİLGİ TOPLAMA FORMU"));
    auto* ana = new QVBoxLayout(this);
    auto* baslik = new QLabel(QStringLiteral("İŞLETME BİLGİ TOPLAMA FORMU"), this);
    QFont yazi = baslik->font();
    yazi.setBold(true);
    yazi.setPointSizeF(yazi.pointSizeF() * 1.3);
    baslik->setFont(yazi);
    baslik->setAlignment(Qt::AlignCenter);
    ana->addWidget(baslik);

    auto* sayfa = new QHBoxLayout;
    sayfa->addWidget(new QLabel(QStringLiteral("Sayfa Sayısı"), this));
    m_sayfaSayisi = new QLineEdit(QStringLiteral("1"), this);
    m_sayfaSayisi->setObjectName(QStringLiteral("TXT_SAYFA_SAYISI"));
    // Four digits limit the request to 9999 pages. QLineEdit applies the limit to setText() as
    // well, so a longer stored value is cut to its first four characters.
    m_sayfaSayisi->setMaxLength(4);
    m_sayfaSayisi->setMaximumWidth(80);
    m_sayfaSayisi->installEventFilter(new RakamSuzgeci(QString(), this));
    sayfa->addWidget(m_sayfaSayisi);
    sayfa->addStretch();
    ana->addLayout(sayfa);

    auto* aciklamaBasligi = new QLabel(QStringLiteral("SAYFA SONU AÇIKLAMALARI"), this);
    aciklamaBasligi->setAlignment(Qt::AlignCenter);
    ana->addWidget(aciklamaBasligi);
    m_aciklama = new KayitMetniKutusu(
        QStringLiteral("\n"
                       "       6764 Sayılı Kanun gereği: Mesleki eğitim görülen işletmede 20'den az personel çalışıyor ise \n"
                       "ödenebilecek en az asgari ücretin (%30)'nun üçte ikisi, 20 ve üzeri personel çalışıyor ise \n"
                       "ödenebilecek en az ücretin (%30)'nun  üçte biri İşsizlik Fonu üzerinden devlet katkısı olarak \n"
                       "kurumumuzca işletmenizin hesabına her ayın 25.Günü yatırılacaktır. Kalan tutarla beraber Devlet \n"
                       "katkısı öğrencinin banka hesabına firmanızca en geç ayın 10'una kadar yatırılması gerekmektedir.\n"
                       "\n"
                       "       Bu nedenle aksaklık yaşanmaması için Firmanıza ait yukarıdaki bilgilerin doğru ve eksiksiz \n"
                       "olarak doldurulması gerekmektedir.\n"),
        this);
    m_aciklama->setMinimumSize(640, 200);
    // The stretch factor of 1 gives the extra height of an enlarged window to the text box; the
    // other rows keep their size.
    ana->addWidget(m_aciklama, 1);

    auto* alt = new QHBoxLayout;
    auto* yazdir = new QPushButton(QStringLiteral("YAZDIR"), this);
    yazdir->setObjectName(QStringLiteral("CMD_YAZDIR"));
    auto* kapat = new QPushButton(QStringLiteral("KAPAT"), this);
    kapat->setObjectName(QStringLiteral("CMD_CIKIS"));
    alt->addStretch();
    alt->addWidget(yazdir);
    alt->addWidget(kapat);
    ana->addLayout(alt);

    connect(yazdir, &QPushButton::clicked, this, &Frm_IsletmeBilgiFormu::Yazdir);
    // reject() is virtual, so this button and QDialog's own Esc handling run the same override and
    // both store before closing.
    connect(kapat, &QPushButton::clicked, this, &Frm_IsletmeBilgiFormu::reject);

    // Must come after both widgets exist. With no result the "1" and the default explanation set
    // above stay in place.
    if (const auto metinler = KayitDosyasiniAc(IsletmeBilgiDosyasi(), {QStringLiteral("1"), QString()})) {
        m_sayfaSayisi->setText(metinler->value(0));
        m_aciklama->kayitMetniGoster(metinler->value(1));
    }
}

void Frm_IsletmeBilgiFormu::changeEvent(QEvent* olay)
{
    QDialog::changeEvent(olay);
    // ActivationChange arrives on losing the focus as well as on gaining it; the isActiveWindow()
    // test limits the centring to the gain.
    if (olay->type() == QEvent::ActivationChange && isActiveWindow())
        FormuOrtala(this);
}

bool Frm_IsletmeBilgiFormu::sakla()
{
    // The names are in the same order as the texts, so that a message about entry i can name the
    // right box.
    return KayitMetinleriniSakla(IsletmeBilgiDosyasi(), {m_sayfaSayisi->text(), m_aciklama->kayitMetni()},
                                 {QStringLiteral("Sayfa sayısı"), QStringLiteral("Sayfa sonu açıklaması")});
}

void Frm_IsletmeBilgiFormu::Yazdir()
{
    if (!sakla())
        return;
    // The handler lives on the stack, so the preview must be finished with it before Yazdir()
    // returns.
    AR_IsletmeBilgiFormu isleyici(m_sayfaSayisi->text(), m_aciklama->kayitMetni());
    BelgeyiOnizle(QStringLiteral("workplaces"), QStringLiteral("AR_IsletmeBilgiFormu"), isleyici,
                  QStringLiteral("AR_IsletmeBilgiFormu"), this);
}

void Frm_IsletmeBilgiFormu::reject()
{
    // Without the call to the base class the dialog stays open with its contents. The title bar's
    // close button ends here too, because QDialog's closeEvent() calls reject().
    if (sakla())
        QDialog::reject();
}

} // namespace nuvri
