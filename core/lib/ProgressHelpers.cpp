/*
 * Draws progress into a label, carries long runs the clerk may stop, and offers small focus,
 * selection and list helpers. UzunIslem opens a run on the dialogs seam when it is built, reports
 * its steps there through adim() and closes it in bitir(), which the destructor also calls. In a
 * frame it draws with IlerlemeGoster and holds back input with GirdiSuzgeci. The frame's button
 * and Escape only tell the seam to stop; the loop learns of it from adim() or durduruldu().
 * Drawing lets queued events run, so handlers can run in the middle of a loop.
 */
#include "core/lib/ProgressHelpers.h"

#include "platform/ui/Dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace nuvri {

int IlerlemeYuzdesi(double oran, bool sifirOlabilir)
{
    // 0.125 gives floor(13.0) = 13 and 0.004 gives floor(0.9) = 0, which is then shown as 1.
    // Nothing is capped here: 1.5 gives 150.
    const int p = static_cast<int>(std::floor(100.0 * oran + 0.5));
    if (p == 0 && !sifirOlabilir)
        return 1;
    return p;
}

QString IlerlemeMetni(double oran, bool sifirOlabilir, int mod)
{
    const int p = IlerlemeYuzdesi(oran, sifirOlabilir);
    if (mod == 0)
        return QString::number(p) + QLatin1Char('%');
    QLocale yerel;
    yerel.setNumberOptions(QLocale::OmitGroupSeparator);
    // The count went through the percentage, so it is divided back and keeps at most two decimals:
    // 37 becomes 3700 and then "37", 1234.567 becomes 123457 and then 1234.57.
    return QStringLiteral("Kayıt Sayısı = ") +
           yerel.toString(p / 100.0, 'f', QLocale::FloatingPointShortest);
}

void IlerlemeGoster(QLabel* kutu, double oran, bool sifirOlabilir, int mod)
{
    if (!kutu)
        return;
    const QColor onRenk(255, 128, 128);
    const QColor arkaRenk(Qt::white);
    // A label not laid out yet may have an empty rectangle; at least one pixel keeps the image
    // valid for the painter.
    const QSize boyut = kutu->contentsRect().size().expandedTo(QSize(1, 1));
    const QString yazi = IlerlemeMetni(oran, sifirOlabilir, mod);

    QImage resim(boyut, QImage::Format_RGB32);
    resim.fill(arkaRenk);
    QPainter p(&resim);
    p.setFont(kutu->font());
    const QFontMetrics fm(kutu->font());
    const int w = fm.horizontalAdvance(yazi);
    const int h = fm.height();
    const QRect yaziAlani(qRound(boyut.width() / 2.0 - w / 2.0),
                          qRound(boyut.height() / 2.0 - h / 2.0), w, h);
    p.fillRect(yaziAlani, arkaRenk);
    p.setPen(Qt::black);
    p.drawText(yaziAlani, Qt::AlignLeft | Qt::AlignTop, yazi);
    if (mod == 0 && oran > 0) {
        // Inverting over the caption keeps it readable where the bar covers it: white turns
        // into the bar's colour and the black caption into a dark one.
        p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        // Only the bar's width stops at the full label; the caption may go past 100%. The
        // inversion XORs each pixel with the complement of onRenk, (0, 127, 127): white becomes
        // (255, 128, 128) and black becomes (0, 127, 127).
        const int genislik = static_cast<int>(std::min(1.0, oran) * boyut.width());
        p.fillRect(QRect(0, 0, genislik, boyut.height()), onRenk);
    }
    p.end();

    kutu->setPixmap(QPixmap::fromImage(resim));
    kutu->setAccessibleName(yazi);
    kutu->repaint();
    // Handlers that run here may delete the label, so it is not touched after this call.
    QCoreApplication::processEvents();
}

// While a frame shows a run: the clicks, keys and closes of the windows open when it started are
// not heard, but for the frame's "İptal" and Escape, which stops the run. A window the run opens
// itself (a question it asks, a preview) is heard as ever.
class UzunIslem::GirdiSuzgeci : public QObject {
public:
    explicit GirdiSuzgeci(QAbstractButton* iptal) : m_iptal(iptal)
    {
        // The list is taken once, so a window opened later is not in it and keeps its input.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                m_acik.append(w);
        qApp->installEventFilter(this);
    }
    ~GirdiSuzgeci() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* hedef, QEvent* olay) override
    {
        const auto* w = qobject_cast<const QWidget*>(hedef);
        if (!w || !acikti(w->window()))
            return false;
        switch (olay->type()) {
        case QEvent::KeyPress:
            // Escape is taken before the button test, so it stops the run even when the focus is
            // on the button itself.
            if (static_cast<QKeyEvent*>(olay)->key() == Qt::Key_Escape) {
                ui::dialogs().stopRun();
                return true;
            }
            [[fallthrough]];
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::ContextMenu:
            // True swallows the event. Without a button, or once it is deleted, all input of these
            // kinds is swallowed.
            return !(m_iptal && (w == m_iptal || m_iptal->isAncestorOf(w)));
        case QEvent::Close:
            if (w->isWindow()) {
                // QWidget::close() looks at the accepted flag, so the event must be ignored as
                // well as filtered for the window to stay open.
                olay->ignore();
                return true;
            }
            return false;
        default:
            return false;
        }
    }

private:
    bool acikti(const QWidget* pencere) const
    {
        // The pointer of a deleted window turns null, so a new window at the same address is not
        // taken for an old one.
        for (const QPointer<QWidget>& a : m_acik)
            if (a == pencere)
                return true;
        return false;
    }

    QPointer<QAbstractButton> m_iptal;
    QList<QPointer<QWidget>> m_acik; // the windows shown when the run started
};

UzunIslem::UzunIslem(const QString& baslik, int toplam) : m_toplam(std::max(0, toplam))
{
    ui::dialogs().startRun(baslik, m_toplam, true);
}

UzunIslem::UzunIslem(const Cerceve& cerceve, int toplam, const QString& baslik)
    : m_cerceve(cerceve), m_cercevede(true), m_cerceveNesnesi(cerceve.cerceve),
      m_cubuk(cerceve.cubuk), m_durum(cerceve.durum), m_iptal(cerceve.iptal),
      m_toplam(std::max(0, toplam))
{
    ui::dialogs().startRun(baslik, m_toplam, false);
    m_saat.start();
    if (m_cerceveNesnesi) {
        m_cerceveNesnesi->show();
        m_cerceveNesnesi->raise();
    }
    if (m_durum)
        m_durum->clear();
    if (m_iptal) {
        m_iptal->setEnabled(true);
        m_iptal->show();
        // The button is its own receiver, which lets bitir() remove this connection by naming that
        // receiver.
        QObject::connect(m_iptal, &QAbstractButton::clicked, m_iptal,
                         [] { ui::dialogs().stopRun(); });
    }
    // Must come after the frame is shown, so that the list of visible windows is complete, and
    // before the first drawing, which already lets queued clicks through.
    m_suzgec = std::make_unique<GirdiSuzgeci>(m_iptal);
    if (m_cubuk)
        IlerlemeGoster(m_cubuk, 0, true);
}

UzunIslem::~UzunIslem()
{
    // The run ends first, so the reset below is not part of it. This also holds after an early
    // bitir(): the frame left standing is cleared and hidden here.
    bitir();
    if (!m_cercevede)
        return;
    if (m_cubuk)
        IlerlemeGoster(m_cubuk, 0, true);
    if (m_durum)
        m_durum->clear();
    if (m_cerceveNesnesi)
        m_cerceveNesnesi->hide();
}

void UzunIslem::bitir()
{
    if (m_bitti)
        return;
    m_bitti = true;
    m_suzgec.reset();
    if (m_iptal)
        QObject::disconnect(m_iptal, &QAbstractButton::clicked, m_iptal, nullptr);
    // The answer is kept before endRun() closes the run; from then on adim() and durduruldu() give
    // this copy.
    m_durduruldu = ui::dialogs().runStopped();
    ui::dialogs().endRun();
}

bool UzunIslem::adim(int yapilan, const QString& metin)
{
    if (m_bitti)
        return !m_durduruldu;
    if (m_cercevede) {
        // The frame is drawn a few times a second, not at every one of ten thousand steps.
        const qint64 simdi = m_saat.elapsed();
        // m_sonCizim starts at -1000, so the first step is drawn at once; the last step is drawn
        // whatever the time, so the bar does not stop short of the end.
        if (simdi - m_sonCizim >= 50 || yapilan >= m_toplam) {
            m_sonCizim = simdi;
            if (m_durum)
                m_durum->setText(metin);
            if (m_cubuk)
                IlerlemeGoster(m_cubuk, m_toplam > 0 ? static_cast<double>(yapilan) / m_toplam : 0);
        }
        // The frame's button is heard at every step (the rest of the program is not).
        QCoreApplication::processEvents();
    }
    return ui::dialogs().runProgress(yapilan, metin);
}

bool UzunIslem::durduruldu() const
{
    return m_bitti ? m_durduruldu : ui::dialogs().runStopped();
}

void EnterToTab(int tusKodu)
{
    // The focus is read only after waiting events ran, as they may move it or change the active
    // window.
    QCoreApplication::processEvents();
    if (tusKodu != Qt::Key_Return && tusKodu != Qt::Key_Enter && tusKodu != 13)
        return;
    QWidget* pencere = QApplication::activeWindow();
    QWidget* odak = QApplication::focusWidget();
    if (!pencere || !odak || odak->window() != pencere)
        return;
    // Follows the focus chain round once; when no other visible, enabled control takes Tab, the
    // loop is back at the start and the focus stays.
    for (QWidget* w = odak->nextInFocusChain(); w && w != odak; w = w->nextInFocusChain()) {
        if (w->window() == pencere && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() &&
            w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void TumunuSec(QLineEdit* kutu)
{
    if (kutu)
        kutu->selectAll();
}

int ListedeBul(const QStringList& ogeler, const QString& metin)
{
    // The cut comes before the trim, so leading blanks count towards the 50 characters. Items that
    // differ only later are equal here and the lowest index wins.
    const QString aranan = metin.left(50).trimmed();
    for (qsizetype i = 1; i < ogeler.size(); ++i) {
        if (ogeler.at(i).left(50).trimmed() == aranan)
            return static_cast<int>(i);
    }
    return 0;
}

int ListedeBul(const QListWidget* liste, const QString& metin)
{
    if (!liste)
        return 0;
    QStringList ogeler;
    for (int i = 0; i < liste->count(); ++i)
        ogeler.append(liste->item(i)->text());
    return ListedeBul(ogeler, metin);
}

}  // namespace nuvri
