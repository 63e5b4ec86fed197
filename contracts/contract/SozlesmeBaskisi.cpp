// One print of the contract.
#include "contracts/contract/SozlesmeBaskisi.h"

#include "contracts/contract/SozlesmeRaporlari.h"
#include "core/documents/BelgeIzgaralari.h"
#include "platform/report/Collector.h"

#include <memory>

namespace nuvri {

// Builds a print from one page order, worked out from the options when the object is made;
// m_girdiler must therefore stay declared before m_sira. The common layouts run first into
// m_ortak, keyed by layout name. The order is then walked once per student, mixing those stored
// documents with blank pages and pages run for the row. ortakSayfalariHazirla has to come before
// ogrenciSayfalariniEkle, and tumunuEkle keeps that order.
SozlesmeBaskisi::SozlesmeBaskisi(const grid::SpreadGrid& izgara, SozlesmeGirdileri girdiler)
    : m_izgara(izgara), m_girdiler(std::move(girdiler)),
      m_sira(SozlesmeSayfaSirasi(m_girdiler.secenekler))
{
}

QStringList SozlesmeBaskisi::duzenler() const
{
    QStringList adlar;
    for (const SozlesmeSayfasi& s : m_sira) {
        if (s.tur != SozlesmeSayfasi::Bos && !adlar.contains(s.duzen))
            adlar << s.duzen;
    }
    return adlar;
}

void SozlesmeBaskisi::ortakSayfalariHazirla()
{
    m_ortak.clear();
    m_ogrenciler.yeniCalisma();
    for (const SozlesmeSayfasi& s : m_sira) {
        if (s.tur != SozlesmeSayfasi::Ortak || m_ortak.contains(s.duzen))
            continue;
        // Stays null for common layouts that need no filling, such as Ar_Sozlesme_ArkaYuz_1, which
        // then run without a handler.
        std::unique_ptr<report::ReportHandler> isleyici;
        // The number is the length of the dotted blank the wage replaces, so it must match the
        // layout's text: 20 dots here, 47 on the single page.
        if (s.duzen == QLatin1String("Ar_Sozlesme_ArkaYuz_2"))
            isleyici = std::make_unique<Ar_Sozlesme_Ucret>(20);
        else if (s.duzen == QLatin1String("Ar_Sozlesme_ArkaYuz_TekSayfa"))
            isleyici = std::make_unique<Ar_Sozlesme_Ucret>(47);
        else if (s.duzen == QLatin1String("Ar_Sozlesme_ArkaYuz_TekSayfa_YazStaji"))
            isleyici = std::make_unique<Ar_Sozlesme_ArkaYuz_TekSayfa_YazStaji>();
        m_ortak.insert(s.duzen, m_duzenler.calistir(s.duzen, isleyici.get()));
    }
}

void SozlesmeBaskisi::ogrenciSayfalariniEkle(int satir, report::Collector& toplayici)
{
    const bool tekSayfa = m_girdiler.secenekler.arka == ArkaYuzBicimi::TekSayfa;
    for (const SozlesmeSayfasi& s : m_sira) {
        switch (s.tur) {
        case SozlesmeSayfasi::Ortak:
            // A layout not yet prepared gives a default-made document here, not an error.
            toplayici.append(m_ortak.value(s.duzen));
            break;
        case SozlesmeSayfasi::Bos:
            toplayici.addBlankPage();
            break;
        case SozlesmeSayfasi::Ogrenci: {
            // A fresh handler and layout per student, dropped once the pages are appended.
            std::unique_ptr<IzgaraBelgeIsleyicisi> isleyici;
            // The other student layouts in the order, Ar_Sozlesme_ArkaYuz_6 and the two
            // Ar_Sozlesme_Onay ones, share the signature handler.
            if (s.duzen == QLatin1String("Ar_Sozlesme_OnYuz"))
                isleyici =
                    std::make_unique<Ar_Sozlesme_OnYuz>(m_izgara, m_girdiler.sozlesmeTarihi);
            else
                isleyici = std::make_unique<Ar_Sozlesme_Imza>(m_izgara, m_girdiler.listeTarihi,
                                                             tekSayfa);
            isleyici->setISLEM_ROW(satir);
            isleyici->baskininOgrencileri(m_ogrenciler);
            toplayici.append(m_duzenler.calistir(s.duzen, isleyici.get()));
            break;
        }
        }
    }
}

void SozlesmeBaskisi::tumunuEkle(report::Collector& toplayici)
{
    ortakSayfalariHazirla();
    for (const int satir : IsaretliSatirlar(m_izgara))
        ogrenciSayfalariniEkle(satir, toplayici);
}

} // namespace nuvri
