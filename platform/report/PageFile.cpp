// The temporary file of a large document's pages.
#include "platform/report/PageFile.h"

#include <QDir>

#include <cstring>

namespace nuvri::report {

namespace {

// So many distinct names are numbered; names past them (a grid print's cell names, one per cell)
// are written out each time.
constexpr int kNumberedNames = 4096;

// Appends the raw bytes of the value in the machine's own byte order, without padding. The type
// given here must match the one given to take at the same place, or every later field is read from
// the wrong position.
template <typename T> void put(QByteArray& out, T value)
{
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// When too few bytes are left it returns a zero value and moves to the end, so later reads give
// zero too and the loops in load stop. The copy through memcpy is needed because fields are packed
// and may lie at unaligned addresses.
template <typename T> T take(const char*& at, const char* end)
{
    T value{};
    if (end - at < static_cast<std::ptrdiff_t>(sizeof value)) {
        at = end;
        return value;
    }
    std::memcpy(&value, at, sizeof value);
    at += sizeof value;
    return value;
}

void putText(QByteArray& out, const QString& text)
{
    // The length counts UTF-16 units, not bytes; takeText doubles it in the same way.
    put<qint32>(out, static_cast<qint32>(text.size()));
    out.append(reinterpret_cast<const char*>(text.constData()), text.size() * 2);
}

QString takeText(const char*& at, const char* end)
{
    const qint32 n = take<qint32>(at, end);
    if (n <= 0 || end - at < static_cast<std::ptrdiff_t>(n) * 2)
        return QString();
    // This constructor copies the characters, so the text stays valid when m_buffer is reused for
    // another page.
    QString text(reinterpret_cast<const QChar*>(at), n);
    at += static_cast<std::ptrdiff_t>(n) * 2;
    return text;
}

void putColor(QByteArray& out, const QColor& c)
{
    // Validity has its own byte because an unset colour must come back unset, not as a colour with
    // zero channels. Both fields are written in either case, which keeps the size fixed for
    // takeColor.
    put<quint8>(out, c.isValid() ? 1 : 0);
    put<quint64>(out, c.isValid() ? static_cast<quint64>(c.rgba64()) : 0);
}

QColor takeColor(const char*& at, const char* end)
{
    const bool valid = take<quint8>(at, end) != 0;
    const auto rgba = take<quint64>(at, end);
    return valid ? QColor(QRgba64::fromRgba64(rgba)) : QColor();
}

// Bits of the flags word that store packs and load unpacks; a new flag needs a line in both.
enum Flag : quint16 {
    WordWrap = 1 << 0,
    ShowBarcodeText = 1 << 1,
    Checked = 1 << 2,
    PageTokens = 1 << 3,
    NumberValue = 1 << 4,
    Bold = 1 << 5,
    Italic = 1 << 6,
    Underline = 1 << 7,
};

} // namespace

// Returns null when the temporary file cannot be opened, so callers must check the result.
std::shared_ptr<PageFile> PageFile::create()
{
    std::shared_ptr<PageFile> f(new PageFile);
    f->m_file.setFileTemplate(QDir::tempPath() + QStringLiteral("/nuvri-sayfalar-XXXXXX"));
    if (!f->m_file.open())
        return nullptr;
    return f;
}

// Writes a name as a number starting at 1, or as 0 followed by the text once the table is full.
// m_nameIds holds the index from 0, hence the +1; for a new name the list size after appending is
// already that number.
void PageFile::putName(const QString& name)
{
    const auto it = m_nameIds.constFind(name);
    if (it != m_nameIds.cend()) {
        put<qint32>(m_buffer, *it + 1);
        return;
    }
    if (m_names.size() < kNumberedNames) {
        m_nameIds.insert(name, static_cast<int>(m_names.size()));
        m_names.append(name);
        put<qint32>(m_buffer, static_cast<qint32>(m_names.size()));
        return;
    }
    put<qint32>(m_buffer, 0);
    putText(m_buffer, name);
}

// Numbers refer to m_names in memory, so a stored page can be read back only through the PageFile
// that wrote it.
QString PageFile::takeName(const char*& at, const char* end) const
{
    const qint32 id = take<qint32>(at, end);
    if (id > 0)
        return m_names.value(id - 1);
    return takeText(at, end);
}

// Packs one page into m_buffer and appends it to the file; load needs the returned offset and
// length to find it. The order and types of the fields must mirror load exactly. m_buffer is
// shared with load, so the two must not run at the same time on one object.
bool PageFile::store(const std::vector<PageItem>& items, qint64& offset, qint32& length)
{
    m_buffer.resize(0);
    put<qint32>(m_buffer, static_cast<qint32>(items.size()));
    for (const PageItem& it : items) {
        put<quint8>(m_buffer, static_cast<quint8>(it.kind));
        quint16 flags = 0;
        flags |= it.wordWrap ? WordWrap : 0;
        flags |= it.showBarcodeText ? ShowBarcodeText : 0;
        flags |= it.checked ? Checked : 0;
        flags |= it.pageTokens ? PageTokens : 0;
        flags |= it.numberValue ? NumberValue : 0;
        flags |= it.font.bold ? Bold : 0;
        flags |= it.font.italic ? Italic : 0;
        flags |= it.font.underline ? Underline : 0;
        put<quint16>(m_buffer, flags);
        // The enums are stored in one byte each, so their values must stay within 0 to 255.
        put<quint8>(m_buffer, static_cast<quint8>(it.hAlign));
        put<quint8>(m_buffer, static_cast<quint8>(it.vAlign));
        put<quint8>(m_buffer, static_cast<quint8>(it.imageSizing));
        put<quint8>(m_buffer, static_cast<quint8>(it.symbology));
        putName(it.controlName);
        putName(it.sectionName);
        putName(it.font.family);
        put<double>(m_buffer, it.font.size);
        put<double>(m_buffer, it.rect.x());
        put<double>(m_buffer, it.rect.y());
        put<double>(m_buffer, it.rect.width());
        put<double>(m_buffer, it.rect.height());
        putColor(m_buffer, it.foreColor);
        putColor(m_buffer, it.backColor);
        put<qint32>(m_buffer, it.border.left);
        put<qint32>(m_buffer, it.border.top);
        put<qint32>(m_buffer, it.border.right);
        put<qint32>(m_buffer, it.border.bottom);
        putColor(m_buffer, it.border.color);
        put<qint32>(m_buffer, it.lineWidth);
        putText(m_buffer, it.text);
        qint32 picture = 0;
        if (!it.image.isNull()) {
            // Pictures stay in memory and the page holds only their number, starting at 1, with 0
            // for none. Images sharing the same data have the same cache key, so a logo repeated
            // on every page is kept once.
            const qint64 key = it.image.cacheKey();
            auto p = m_pictureIds.constFind(key);
            if (p == m_pictureIds.cend()) {
                m_pictures.push_back(it.image);
                p = m_pictureIds.insert(key, static_cast<int>(m_pictures.size()));
            }
            picture = *p;
        }
        put<qint32>(m_buffer, picture);
        qint32 data = 0;
        if (!it.imageData.isEmpty()) {
            // The buffer's address serves as the key. The copy kept in m_datas holds that shared
            // buffer alive, so the address cannot be reused for other content while its entry
            // exists.
            const void* key = it.imageData.constData();
            auto d = m_dataIds.constFind(key);
            if (d == m_dataIds.cend()) {
                m_datas.push_back(it.imageData);
                d = m_dataIds.insert(key, static_cast<int>(m_datas.size()));
            }
            data = *d;
        }
        put<qint32>(m_buffer, data);
        put<qint32>(m_buffer, static_cast<qint32>(it.barcodeModules.size()));
        for (const int m : it.barcodeModules)
            put<qint32>(m_buffer, m);
    }
    // Seeks first because load moves the file position. On failure m_end, offset and length keep
    // their values, so the next store writes over the incomplete bytes.
    if (!m_file.seek(m_end) || m_file.write(m_buffer) != m_buffer.size())
        return false;
    offset = m_end;
    length = static_cast<qint32>(m_buffer.size());
    m_end += m_buffer.size();
    return true;
}

// Reads back one page written by store, with the offset and length it returned. When the read
// itself fails items is untouched; a failure found later leaves it partly filled, so it should be
// used only after true.
bool PageFile::load(qint64 offset, qint32 length, std::vector<PageItem>& items)
{
    m_buffer.resize(length);
    if (!m_file.seek(offset) || m_file.read(m_buffer.data(), length) != length)
        return false;
    const char* at = m_buffer.constData();
    const char* const end = at + length;
    const qint32 n = take<qint32>(at, end);
    items.clear();
    items.reserve(static_cast<size_t>(std::max(0, n)));
    // Stopping at the end of the data keeps a wrong item count from producing endless empty items.
    for (qint32 i = 0; i < n && at < end; ++i) {
        PageItem it;
        it.kind = static_cast<ItemKind>(take<quint8>(at, end));
        const auto flags = take<quint16>(at, end);
        it.wordWrap = flags & WordWrap;
        it.showBarcodeText = flags & ShowBarcodeText;
        it.checked = flags & Checked;
        it.pageTokens = flags & PageTokens;
        it.numberValue = flags & NumberValue;
        it.font.bold = flags & Bold;
        it.font.italic = flags & Italic;
        it.font.underline = flags & Underline;
        it.hAlign = static_cast<HAlign>(take<quint8>(at, end));
        it.vAlign = static_cast<VAlign>(take<quint8>(at, end));
        it.imageSizing = static_cast<ImageSizing>(take<quint8>(at, end));
        it.symbology = static_cast<BarcodeSymbology>(take<quint8>(at, end));
        it.controlName = takeName(at, end);
        it.sectionName = takeName(at, end);
        it.font.family = takeName(at, end);
        it.font.size = take<double>(at, end);
        // Read into locals first because C++ does not fix the order in which call arguments are
        // evaluated; taking them inside the QRectF call could swap the values.
        const double x = take<double>(at, end);
        const double y = take<double>(at, end);
        const double w = take<double>(at, end);
        const double h = take<double>(at, end);
        it.rect = QRectF(x, y, w, h);
        it.foreColor = takeColor(at, end);
        it.backColor = takeColor(at, end);
        it.border.left = take<qint32>(at, end);
        it.border.top = take<qint32>(at, end);
        it.border.right = take<qint32>(at, end);
        it.border.bottom = take<qint32>(at, end);
        it.border.color = takeColor(at, end);
        it.lineWidth = take<qint32>(at, end);
        it.text = takeText(at, end);
        // A number outside the table leaves the item without a picture; the image data below is
        // treated the same way.
        if (const qint32 p = take<qint32>(at, end);
            p > 0 && p <= static_cast<qint32>(m_pictures.size()))
            it.image = m_pictures[static_cast<size_t>(p - 1)];
        if (const qint32 d = take<qint32>(at, end);
            d > 0 && d <= static_cast<qint32>(m_datas.size()))
            it.imageData = m_datas[static_cast<size_t>(d - 1)];
        const qint32 modules = take<qint32>(at, end);
        for (qint32 k = 0; k < modules && at < end; ++k)
            it.barcodeModules.push_back(take<qint32>(at, end));
        items.push_back(std::move(it));
    }
    // Succeeds only if the bytes are used up exactly and the promised number of items was read.
    return at == end && static_cast<qint32>(items.size()) == n;
}

} // namespace nuvri::report
