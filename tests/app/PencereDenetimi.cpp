/*
 * Measures the controls of a window at their present size and returns a line of Turkish text for
 * each defect, such as cut text, a box too small to use or a control beyond its parent's edge.
 * PencereKusurlari walks the visible descendants, checks their place and passes them to a check
 * chosen by widget class; the checks add their lines to one shared Bulgular.
 * TumSayfalarinKusurlari repeats the walk for each enabled tab page and merges the lines without
 * repeats. Sizes are read as they stand, so the layout must be settled before a window is checked.
 */
#include "tests/app/PencereDenetimi.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>
#include <map>

namespace nuvri::test {

namespace {

// A line box must show this many average characters (or its maximum length).
constexpr int kKutuKarakteri = 10;
// A grid must show this many rows (or all of them).
constexpr int kIzgaraSatiri = 3;
// The inside of a window must fit a 1366×768 screen less its task bar.
constexpr int kEkranGenisligi = 1366;
// 768 less 40 pixels for the task bar.
constexpr int kEkranYuksekligi = 728;

// The text a control shows: "&" marks a shortcut and is not drawn, "&&" is one "&".
QString gorunenYazi(QString yazi)
{
    // The doubled sign is parked as a control character first, because removing single signs would
    // delete both of its halves. "R&&D &Al" becomes "R&D Al".
    yazi.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    yazi.remove(QLatin1Char('&'));
    yazi.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return yazi;
}

int yaziGenisligi(const QFontMetrics& fm, const QString& yazi)
{
    // Lines stand one below the other, so the widest one decides, not their sum.
    int en = 0;
    for (const QString& satir : gorunenYazi(yazi).split(QLatin1Char('\n')))
        en = std::max(en, fm.horizontalAdvance(satir));
    return en;
}

// Parts of composite controls (the box inside a list or a spin box, a tab bar's scroll
// buttons, a grid's scroll bars and headers) are checked through their owner.
bool icParca(const QWidget* w)
{
    // The search starts at the parent, so a combo box itself is checked while the line edit inside
    // it is not.
    for (const QWidget* ust = w->parentWidget(); ust; ust = ust->parentWidget()) {
        if (qobject_cast<const QComboBox*>(ust) || qobject_cast<const QAbstractSpinBox*>(ust) ||
            qobject_cast<const QTabBar*>(ust) || qobject_cast<const QScrollBar*>(ust) ||
            qobject_cast<const QHeaderView*>(ust))
            return true;
        if (qobject_cast<const QAbstractItemView*>(ust))
            return true;  // cell editors and the grid's own buttons
    }
    // Qt gives its own helper widgets names with this prefix, for example the viewport of a scroll
    // area.
    return w->objectName().startsWith(QStringLiteral("qt_"));
}

// Inside a scrolled area a control may lie beyond the visible part on purpose.
bool kaydirilanAlanda(const QWidget* w, const QWidget* pencere)
{
    // The climb stops before the window, so a window that is itself a scroll area does not exempt
    // its contents.
    for (const QWidget* ust = w->parentWidget(); ust && ust != pencere; ust = ust->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(ust))
            return true;
    return false;
}

// Collects the lines of one pass over one window. The overload that takes a text serves things
// that are no widget, such as a column heading.
struct Bulgular {
    QString pencere;
    QStringList satirlar;
    void ekle(const QWidget* kontrol, const QString& kusur)
    {
        // All three texts go in with one arg call, so a "%1" inside a label's own text is not
        // taken for a placeholder.
        satirlar << QStringLiteral("%1: %2: %3").arg(pencere, KontrolAdi(kontrol), kusur);
    }
    void ekle(const QString& kontrol, const QString& kusur)
    {
        satirlar << QStringLiteral("%1: %2: %3").arg(pencere, kontrol, kusur);
    }
};

QString dar(int genislik, int gereken)
{
    return QStringLiteral("%1 piksel genişliğinde, yazısı için %2 piksel gerekiyor").arg(genislik).arg(gereken);
}

QString alcak(int yukseklik, int gereken)
{
    return QStringLiteral("%1 piksel yüksekliğinde, yazısı için %2 piksel gerekiyor").arg(yukseklik).arg(gereken);
}

void etiketDenetle(const QLabel* l, Bulgular& b)
{
    // A label without text, or one that shows a picture, has no text that could be cut.
    if (l->text().trimmed().isEmpty() || !l->pixmap().isNull())
        return;
    if (l->wordWrap()) {
        // A wrapped label may be narrow as long as it is high enough for the lines that result at
        // its present width. Its preferred width is only a suggestion, so the check below must not
        // run for it.
        const int gereken = l->heightForWidth(l->width());
        if (l->height() < gereken)
            b.ekle(l, alcak(l->height(), gereken));
        return;
    }
    const QSize gereken = l->sizeHint();
    if (l->width() < gereken.width())
        b.ekle(l, dar(l->width(), gereken.width()));
    else if (l->height() < l->fontMetrics().height())
        b.ekle(l, alcak(l->height(), l->fontMetrics().height()));
}

void dugmeDenetle(const QAbstractButton* d, Bulgular& b)
{
    if (d->text().trimmed().isEmpty())
        return;
    int gereken = 0;
    if (qobject_cast<const QCheckBox*>(d) || qobject_cast<const QRadioButton*>(d)) {
        // The size hint already includes the indicator and the gap beside it.
        gereken = d->sizeHint().width();
    } else if (const auto* t = qobject_cast<const QToolButton*>(d)) {
        // The text of such a button is not drawn, so it needs no room.
        if (t->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return;
        gereken = yaziGenisligi(d->fontMetrics(), d->text()) + 6;
    } else {
        // The label is drawn inside the button's frame; a few pixels of room on each side.
        const int kenar = d->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, d) + 2;
        // With a text of 50 pixels and a frame of 2, kenar is 4 and the button needs 58 pixels. An
        // icon of 16 pixels raises that to 78.
        gereken = yaziGenisligi(d->fontMetrics(), d->text()) + 2 * kenar;
        if (!d->icon().isNull())
            gereken += d->iconSize().width() + 4;
    }
    // Width and height are checked apart, so one button can give two lines.
    if (d->width() < gereken)
        b.ekle(d, dar(d->width(), gereken));
    if (d->height() < d->fontMetrics().height())
        b.ekle(d, alcak(d->height(), d->fontMetrics().height()));
}

void cerceveDenetle(const QGroupBox* g, Bulgular& b)
{
    if (g->title().trimmed().isEmpty())
        return;
    // A title of 80 pixels needs 92. If the frame can be ticked, an indicator of 13 pixels brings
    // that to 109.
    int gereken = yaziGenisligi(g->fontMetrics(), g->title()) + 12;
    if (g->isCheckable())
        gereken += g->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, g) + 4;
    if (g->width() < gereken)
        b.ekle(g, dar(g->width(), gereken));
}

void kutuDenetle(const QLineEdit* k, Bulgular& b)
{
    const int cerceve = k->hasFrame() ? k->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, k) : 0;
    const QMargins m = k->textMargins();
    // What is left for text after frame, inner padding and margins. A box 100 pixels wide with a
    // frame of 2 and no margins leaves 92, enough for ten characters of 7 pixels.
    const int icGenislik = k->width() - 2 * cerceve - 4 - m.left() - m.right();
    // A box that accepts only 4 characters need not show ten.
    const int karakter = std::min(kKutuKarakteri, k->maxLength());
    const int gereken = karakter * k->fontMetrics().averageCharWidth();
    if (icGenislik < gereken)
        b.ekle(k, QStringLiteral("yazı alanı %1 piksel, %2 karakter için %3 piksel gerekiyor")
                      .arg(icGenislik)
                      .arg(karakter)
                      .arg(gereken));
    if (k->height() - 2 * cerceve < k->fontMetrics().height())
        b.ekle(k, alcak(k->height() - 2 * cerceve, k->fontMetrics().height()));
}

void listeDenetle(const QComboBox* c, Bulgular& b)
{
    // The option is filled by hand so that the style can tell which part of the box is left for
    // text once the arrow and the frame are taken off. The full width would hide a cut choice.
    QStyleOptionComboBox secenek;
    secenek.initFrom(c);
    secenek.editable = c->isEditable();
    secenek.frame = c->hasFrame();
    const QRect alan = c->style()->subControlRect(QStyle::CC_ComboBox, &secenek, QStyle::SC_ComboBoxEditField, c);
    const QFontMetrics fm = c->fontMetrics();
    // A list one types into is a line box; a list of short choices need only show the widest.
    const int onKarakter = kKutuKarakteri * fm.averageCharWidth();
    int enGenis = 0;
    for (int i = 0; i < c->count(); ++i)
        enGenis = std::max(enGenis, fm.horizontalAdvance(c->itemText(i)));
    // With characters of 7 pixels the limit is 70. A widest choice of 30 asks for 30, one of 200
    // asks for 70, and an editable or empty list asks for the full 70.
    const int gereken = c->isEditable() || enGenis == 0 ? onKarakter : std::min(enGenis, onKarakter);
    if (alan.width() < gereken)
        b.ekle(c, QStringLiteral("yazı alanı %1 piksel, seçeneklerini göstermek için %2 piksel gerekiyor")
                      .arg(alan.width())
                      .arg(gereken));
}

void sayiKutusuDenetle(const QAbstractSpinBox* s, Bulgular& b)
{
    // Qt works this size out from the texts of the value range together with the frame and the
    // buttons.
    const int gereken = s->minimumSizeHint().width();
    if (s->width() < gereken)
        b.ekle(s, QStringLiteral("değerini gösteremiyor: %1").arg(dar(s->width(), gereken)));
}

void metinAlaniDenetle(const QAbstractScrollArea* a, Bulgular& b)
{
    const QFontMetrics fm = a->fontMetrics();
    const int gereken = kKutuKarakteri * fm.averageCharWidth();
    // The viewport is measured and not the widget, because frame and scroll bars take their share
    // of the outer size.
    if (a->viewport()->width() < gereken)
        b.ekle(a, QStringLiteral("yazı alanı %1 piksel, %2 karakter için %3 piksel gerekiyor")
                      .arg(a->viewport()->width())
                      .arg(kKutuKarakteri)
                      .arg(gereken));
    if (a->viewport()->height() < fm.lineSpacing())
        b.ekle(a, QStringLiteral("bir satırı bile göstermiyor"));
}

// How many rows the view shows at its size, and how many it must show.
void satirlariDenetle(const QAbstractItemView* v, int satirSayisi, int satirYuksekligi, const QString& ad, Bulgular& b)
{
    // Without a row height there is nothing to divide by, so the view is passed over.
    if (satirYuksekligi <= 0)
        return;
    // Whole-number division counts full rows only: 70 pixels at 24 a row show 2. An empty view
    // must have room for 3 rows, as it may be filled later, while one with 2 rows needs to show
    // just those 2.
    const int gorunen = v->viewport()->height() / satirYuksekligi;
    const int gereken = satirSayisi == 0 ? kIzgaraSatiri : std::min(kIzgaraSatiri, satirSayisi);
    if (gorunen < gereken)
        b.ekle(ad, QStringLiteral("%1 satır gösteriyor, en az %2 satır göstermeli (%3 satırı var)")
                       .arg(gorunen)
                       .arg(gereken)
                       .arg(satirSayisi));
}

void izgaraDenetle(const QTableView* t, Bulgular& b)
{
    const QAbstractItemModel* model = t->model();
    if (!model)
        return;
    QString ad = KontrolAdi(t);
    if (t->objectName().isEmpty() && t->parentWidget() && !t->parentWidget()->objectName().isEmpty())
        ad = t->parentWidget()->objectName();  // the grid class around its table

    const QHeaderView* baslik = t->horizontalHeader();
    if (!baslik->isHidden() && baslik->height() > 0) {
        // The current column's heading is drawn bold.
        QFont yazi = baslik->font();
        // Measuring in bold gives the widest form a heading can take, so it does not become cut
        // when its column is entered.
        yazi.setBold(yazi.bold() || baslik->highlightSections());
        const QFontMetrics fm(yazi);
        const int kenar = baslik->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, baslik);
        int satirlar = 1;
        for (int kolon = 0; kolon < model->columnCount(); ++kolon) {
            // A column of no width counts as hidden; otherwise its heading would be reported as
            // cut.
            if (baslik->isSectionHidden(kolon) || baslik->sectionSize(kolon) <= 0)
                continue;
            const QString yazi = model->headerData(kolon, Qt::Horizontal, Qt::DisplayRole).toString();
            if (yazi.trimmed().isEmpty())
                continue;
            // The heading with the most lines sets the height for the whole row. One heading of
            // two lines makes the check below ask for twice the font height.
            satirlar = std::max(satirlar, int(yazi.count(QLatin1Char('\n'))) + 1);
            const int gereken = yaziGenisligi(fm, yazi) + 2 * kenar;
            // Columns are counted from 1 in the report and from 0 in the model.
            if (baslik->sectionSize(kolon) < gereken)
                b.ekle(QStringLiteral("%1 sütun %2 \"%3\"").arg(ad).arg(kolon + 1).arg(yazi),
                       QStringLiteral("başlık kesik: %1").arg(dar(baslik->sectionSize(kolon), gereken)));
        }
        if (baslik->height() < satirlar * fm.height())
            b.ekle(ad, QStringLiteral("başlık satırı %1 piksel, %2 satırlık başlık için %3 piksel gerekiyor")
                           .arg(baslik->height())
                           .arg(satirlar)
                           .arg(satirlar * fm.height()));
    }

    int satirSayisi = 0;
    int yukseklik = 0;
    // Only visible rows count, and the first of them lends its height to all the others.
    for (int satir = 0; satir < model->rowCount(); ++satir) {
        if (t->isRowHidden(satir))
            continue;
        ++satirSayisi;
        if (yukseklik == 0)
            yukseklik = t->rowHeight(satir);
    }
    // A grid with no visible row falls back on the default height, so its room for future rows is
    // still checked.
    if (yukseklik == 0)
        yukseklik = t->verticalHeader()->defaultSectionSize();
    satirlariDenetle(t, satirSayisi, yukseklik, ad, b);
}

void listeGorunumuDenetle(const QListView* l, Bulgular& b)
{
    const QAbstractItemModel* model = l->model();
    if (!model)
        return;
    // The view may show only one branch of its model, so the rows are counted below its root
    // index.
    const int satirSayisi = model->rowCount(l->rootIndex());
    // With no row to measure, the font height plus 2 pixels stands in for it.
    const int yukseklik = satirSayisi > 0 ? l->sizeHintForRow(0) : l->fontMetrics().height() + 2;
    satirlariDenetle(l, satirSayisi, yukseklik, KontrolAdi(l), b);
}

void kenarDenetle(QWidget* w, QWidget* pencere, Bulgular& b)
{
    if (kaydirilanAlanda(w, pencere))
        return;
    QWidget* ust = w->parentWidget();
    if (!ust)
        return;
    // geometry() is in the parent's coordinates, so it can be compared with the parent's rect
    // directly. In a parent 200 pixels wide, a control at x = 150 with a width of 60 ends at 210
    // and is reported; one that just touches the edge is not.
    const QRect yer = w->geometry();
    if (!ust->rect().contains(yer))
        b.ekle(w, QStringLiteral("%1 içinde kesiliyor (yeri %2,%3 %4x%5; alan %6x%7)")
                      .arg(ust == pencere ? QStringLiteral("pencerenin") : KontrolAdi(ust))
                      .arg(yer.x())
                      .arg(yer.y())
                      .arg(yer.width())
                      .arg(yer.height())
                      .arg(ust->width())
                      .arg(ust->height()));
}

}  // namespace

// Names a control by its object name, or by its class if it has none, followed by the text it
// shows, so that unnamed controls can still be told apart in the report.
QString KontrolAdi(const QWidget* kontrol)
{
    QString ad = kontrol->objectName();
    if (ad.isEmpty())
        ad = QString::fromLatin1(kontrol->metaObject()->className());
    QString yazi;
    if (const auto* l = qobject_cast<const QLabel*>(kontrol))
        yazi = l->text();
    else if (const auto* d = qobject_cast<const QAbstractButton*>(kontrol))
        yazi = d->text();
    else if (const auto* g = qobject_cast<const QGroupBox*>(kontrol))
        yazi = g->title();
    // simplified() turns line breaks into blanks, which keeps each finding on one line. Longer
    // texts are cut to 37 characters plus three dots, 40 in all.
    yazi = gorunenYazi(yazi).simplified();
    if (yazi.size() > 40)
        yazi = yazi.left(37) + QStringLiteral("...");
    return yazi.isEmpty() ? ad : QStringLiteral("%1 \"%2\"").arg(ad, yazi);
}

QStringList PencereKusurlari(QWidget* pencere)
{
    Bulgular b;
    b.pencere = pencere->objectName().isEmpty() ? QString::fromLatin1(pencere->metaObject()->className())
                                                : pencere->objectName();
    // The title bar names the window as the clerk knows it, never by a class or layout name.
    const QString baslik = pencere->windowTitle().trimmed();
    if (baslik.isEmpty() || baslik == pencere->objectName() ||
        baslik == QString::fromLatin1(pencere->metaObject()->className()))
        b.satirlar << QStringLiteral("%1: başlık çubuğu \"%2\": pencerenin başlığı yok").arg(b.pencere, baslik);
    // A maximized window is as large as the screen lets it be.
    if (!pencere->isMaximized() && (pencere->width() > kEkranGenisligi || pencere->height() > kEkranYuksekligi))
        b.satirlar << QStringLiteral("%1: pencere %2x%3 piksel açılıyor, ekrana en çok %4x%5 sığar")
                          .arg(b.pencere)
                          .arg(pencere->width())
                          .arg(pencere->height())
                          .arg(kEkranGenisligi)
                          .arg(kEkranYuksekligi);
    for (QWidget* w : pencere->findChildren<QWidget*>()) {
        // Dialogs that merely have this window as parent are left out. isVisibleTo asks whether
        // the control would show along with the window, so the check also works on a window not
        // yet shown. Controls on tab pages at the back do not pass, which is why
        // TumSayfalarinKusurlari exists.
        if (w->window() != pencere || !w->isVisibleTo(pencere) || icParca(w))
            continue;
        // Runs before the choice by class, so containers and other widgets without a check of
        // their own are also tested for their place.
        kenarDenetle(w, pencere, b);
        if (const auto* l = qobject_cast<QLabel*>(w))
            etiketDenetle(l, b);
        else if (const auto* d = qobject_cast<QAbstractButton*>(w))
            dugmeDenetle(d, b);
        else if (const auto* g = qobject_cast<QGroupBox*>(w))
            cerceveDenetle(g, b);
        else if (const auto* k = qobject_cast<QLineEdit*>(w))
            kutuDenetle(k, b);
        else if (const auto* c = qobject_cast<QComboBox*>(w))
            listeDenetle(c, b);
        else if (const auto* s = qobject_cast<QAbstractSpinBox*>(w))
            sayiKutusuDenetle(s, b);
        else if (const auto* t = qobject_cast<QTableView*>(w))
            izgaraDenetle(t, b);
        else if (const auto* lv = qobject_cast<QListView*>(w))
            listeGorunumuDenetle(lv, b);
        else if (qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w))
            metinAlaniDenetle(static_cast<QAbstractScrollArea*>(w), b);
    }
    return b.satirlar;
}

QStringList TumSayfalarinKusurlari(QWidget* pencere)
{
    // The window is checked as it stands first, which also covers a window without tabs.
    QStringList kusurlar = PencereKusurlari(pencere);
    const QList<QTabWidget*> sekmeler = pencere->findChildren<QTabWidget*>();
    // The pages are noted before any is changed, because opening an inner tab widget also switches
    // those around it.
    std::map<QTabWidget*, int> onceki;
    for (QTabWidget* s : sekmeler)
        onceki[s] = s->currentIndex();
    for (QTabWidget* s : sekmeler) {
        // Bring the tab widget itself into view: each tab widget around it shows its page.
        for (QWidget* w = s; w && w != pencere; w = w->parentWidget()) {
            // A page's parent is the stacked widget inside the tab widget, so the tab widget is
            // two steps up. indexOf confirms that w really is one of its pages.
            auto* dis = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr);
            if (dis && dis->indexOf(w) >= 0)
                dis->setCurrentWidget(w);
        }
        for (int i = 0; i < s->count(); ++i) {
            if (!s->isTabEnabled(i))
                continue;
            s->setCurrentIndex(i);
            // Lets the pending layout of the new page take place; without it the sizes measured
            // next could be stale.
            QApplication::processEvents();
            for (const QString& k : PencereKusurlari(pencere))
                if (!kusurlar.contains(k))
                    kusurlar << k;
        }
    }
    // Puts each tab widget back on its former page, and the events below settle the layout before
    // the caller goes on.
    for (const auto& [s, i] : onceki)
        s->setCurrentIndex(i);
    QApplication::processEvents();
    return kusurlar;
}

bool EkranGoruntusuKaydet(QWidget* pencere, const QString& klasor, const QString& ad)
{
    // The result of creating the folder is not looked at. If it could not be made, save() fails
    // and the function returns false. The ".png" ending selects the image format.
    QDir().mkpath(klasor);
    return pencere->grab().save(QDir(klasor).filePath(ad + QStringLiteral(".png")));
}

}  // namespace nuvri::test
