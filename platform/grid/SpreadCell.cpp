// The grid cell's compact text.
#include "platform/grid/SpreadCell.h"

#include <QAbstractItemModel>
#include <QDataStream>
#include <QTableWidget>

#include <array>
#include <cstdlib>
#include <cstring>
#include <new>

namespace nuvri::grid {

namespace {

// The low byte of an inline word: bit 0 marks it, bits 1-3 the length (0 to 7), bit 4 a null
// string, bit 5 a text the item's own list keeps.
constexpr quintptr kInline = 0x01;
constexpr quintptr kNullString = kInline | 0x10;
constexpr quintptr kInItemList = kInline | 0x20;
constexpr int kInlineLetters = 7;

// A block: its header (the length times two, plus one for two bytes a letter), then the letters.
using BlockHeader = quint32;
constexpr qsizetype kLongestBlock = 0x3fffffff;

// QTableWidget marks the items that are headings with this flag.
constexpr int kHeadingFlag = 0x80;

// The letters of a one-byte text: Latin-1, but for the six Turkish letters that stand where
// Latin-1 has Ð Ý Þ ð ý þ.
constexpr std::array<char16_t, 256> kLetters = [] {
    std::array<char16_t, 256> t{};
    for (int i = 0; i < 256; ++i)
        t[size_t(i)] = char16_t(i);
    t[0xD0] = u'Ğ';
    t[0xDD] = u'İ';
    t[0xDE] = u'Ş';
    t[0xF0] = u'ğ';
    t[0xFD] = u'ı';
    t[0xFE] = u'ş';
    return t;
}();

// The byte of a letter, or -1 when it has none.
int byteOf(char16_t c)
{
    switch (c) {
    case u'Ğ':
        return 0xD0;
    case u'İ':
        return 0xDD;
    case u'Ş':
        return 0xDE;
    case u'ğ':
        return 0xF0;
    case u'ı':
        return 0xFD;
    case u'ş':
        return 0xFE;
    case 0xD0:
    case 0xDD:
    case 0xDE:
    case 0xF0:
    case 0xFD:
    case 0xFE:
        return -1;
    default:
        return c < 0x100 ? int(c) : -1;
    }
}

bool oneByteEach(const QString& text)
{
    for (const QChar c : text)
        if (byteOf(c.unicode()) < 0)
            return false;
    return true;
}

qsizetype blockBytes(qsizetype length, bool wide)
{
    return qsizetype(sizeof(BlockHeader)) + length * (wide ? 2 : 1);
}

} // namespace

SpreadCell::SpreadCell(const QString& text)
{
    if (!hold(text))
        SpreadCell::setData(Qt::DisplayRole, text);
}

SpreadCell::SpreadCell(const SpreadCell& other) : QTableWidgetItem(other), m_text(other.m_text)
{
    if (m_text != 0 && !(m_text & kInline)) {
        BlockHeader header;
        std::memcpy(&header, reinterpret_cast<const void*>(other.m_text), sizeof header);
        const auto bytes = size_t(blockBytes(qsizetype(header >> 1), header & 1));
        void* block = std::malloc(bytes);
        if (!block)
            throw std::bad_alloc();
        std::memcpy(block, reinterpret_cast<const void*>(other.m_text), bytes);
        m_text = reinterpret_cast<quintptr>(block);
    }
}

SpreadCell::~SpreadCell()
{
    release();
}

QTableWidgetItem* SpreadCell::clone() const
{
    return new SpreadCell(*this);
}

bool SpreadCell::holdsText() const
{
    return m_text != 0 && m_text != kInItemList;
}

QString SpreadCell::heldText() const
{
    if (m_text & kInline) {
        if (m_text == kNullString)
            return QString();
        const auto length = qsizetype((m_text >> 1) & 7);
        if (length == 0)
            return QStringLiteral("");
        QString text(length, Qt::Uninitialized);
        char16_t* to = reinterpret_cast<char16_t*>(text.data());
        for (qsizetype i = 0; i < length; ++i)
            to[i] = kLetters[(m_text >> (8 * (i + 1))) & 0xFF];
        return text;
    }
    const auto* block = reinterpret_cast<const unsigned char*>(m_text);
    BlockHeader header;
    std::memcpy(&header, block, sizeof header);
    const auto length = qsizetype(header >> 1);
    const unsigned char* letters = block + sizeof header;
    QString text(length, Qt::Uninitialized);
    char16_t* to = reinterpret_cast<char16_t*>(text.data());
    if (header & 1)
        std::memcpy(to, letters, size_t(length) * 2);
    else
        for (qsizetype i = 0; i < length; ++i)
            to[i] = kLetters[letters[i]];
    return text;
}

bool SpreadCell::hold(const QString& text)
{
    release();
    if (text.isNull()) {
        m_text = kNullString;
        return true;
    }
    const qsizetype length = text.size();
    const bool wide = !oneByteEach(text);
    if (!wide && length <= kInlineLetters) {
        quintptr word = kInline | (quintptr(length) << 1);
        for (qsizetype i = 0; i < length; ++i)
            word |= quintptr(byteOf(text.at(i).unicode())) << (8 * (i + 1));
        m_text = word;
        return true;
    }
    if (length > kLongestBlock)
        return false;
    auto* block = static_cast<unsigned char*>(std::malloc(size_t(blockBytes(length, wide))));
    if (!block)
        throw std::bad_alloc();
    const BlockHeader header = BlockHeader(length) << 1 | (wide ? 1 : 0);
    std::memcpy(block, &header, sizeof header);
    unsigned char* letters = block + sizeof header;
    if (wide)
        std::memcpy(letters, text.utf16(), size_t(length) * 2);
    else
        for (qsizetype i = 0; i < length; ++i)
            letters[i] = static_cast<unsigned char>(byteOf(text.at(i).unicode()));
    m_text = reinterpret_cast<quintptr>(block);
    return true;
}

void SpreadCell::release()
{
    if (m_text != 0 && !(m_text & kInline))
        std::free(reinterpret_cast<void*>(m_text));
    m_text = 0;
}

// As the table's model tells of a changed item: a heading by its heading signal (which the
// item's own flags call gives), a cell as a change of the role (the display and edit roles for
// its text).
void SpreadCell::changed(int role)
{
    QTableWidget* table = tableWidget();
    if (!table)
        return;
    if (int(flags()) & kHeadingFlag) {
        setFlags(flags());
        return;
    }
    const int row = table->row(this);
    const int column = table->column(this);
    if (row < 0 || column < 0)
        return;
    QAbstractItemModel* model = table->model();
    const QModelIndex index = model->index(row, column);
    const QList<int> roles =
        role == Qt::DisplayRole ? QList<int>{Qt::DisplayRole, Qt::EditRole} : QList<int>{role};
    Q_EMIT model->dataChanged(index, index, roles);
}

QVariant SpreadCell::data(int role) const
{
    if ((role == Qt::DisplayRole || role == Qt::EditRole) && holdsText())
        return heldText();
    return QTableWidgetItem::data(role);
}

void SpreadCell::setData(int role, const QVariant& value)
{
    if (role != Qt::DisplayRole && role != Qt::EditRole) {
        // Clearing a role that was never set keeps nothing, but tells of it as the item would.
        if (!value.isValid() && !QTableWidgetItem::data(role).isValid()) {
            changed(role);
            return;
        }
        QTableWidgetItem::setData(role, value);
        return;
    }
    if (m_text != kInItemList) {
        if (value.metaType() == QMetaType::fromType<QString>()) {
            const QString text = value.toString();
            if (holdsText() && heldText() == text)
                return;
            if (hold(text)) {
                changed(Qt::DisplayRole);
                return;
            }
        } else if (!value.isValid()) {
            release();
            changed(Qt::DisplayRole);
            return;
        }
        // Any other display value, as the item keeps it; the text stays there from now on.
        release();
        m_text = kInItemList;
    }
    QTableWidgetItem::setData(role, value);
}

#ifndef QT_NO_DATASTREAM
void SpreadCell::read(QDataStream& in)
{
    release();
    QTableWidgetItem::read(in);
    if (QTableWidgetItem::data(Qt::DisplayRole).isValid())
        m_text = kInItemList;
}

void SpreadCell::write(QDataStream& out) const
{
    if (!holdsText()) {
        QTableWidgetItem::write(out);
        return;
    }
    QTableWidgetItem plain(*this);
    plain.setData(Qt::DisplayRole, heldText());
    plain.write(out);
}
#endif

} // namespace nuvri::grid
