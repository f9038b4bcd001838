/*
 * Drags an inverted silhouette of the collected objects over the sheet window without repainting
 * it. The first draw paints the objects into an off-screen monochrome bitmap and turns its set
 * pixels into a region; after that a move just shifts and inverts the region. Inverting twice at
 * one place restores the window, so draws come in pairs and m_bGezeigt records that one is
 * outstanding. The objects therefore have to be added before the first move.
 */
#include "sheets/tools/WZGraphObjMove.h"

#include "dialogs/general/Cursor.h"
#include "drawings/area/ArbeitsBereich.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "sheets/ArbeitsBlatt.h"
#include "sprache/common/ids/ViewIds.h"

#include <cstring>
#include <vector>

namespace
{
constexpr WORD kZiehOption = 16;
} // namespace

CWZGraphObjMove::CWZGraphObjMove(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                 CWZCallback* pCallback)
    : CWZBase(nToolId, pBlatt, pBereich, pCallback, kZiehOption)
{
    m_pCursor = std::make_unique<CCursor>(IDC_OBJEKT_ZIEHEN, FALSE);
}

CWZGraphObjMove::~CWZGraphObjMove()
{
    m_Objekte.RemoveAll();
    // A bitmap still selected into a device context cannot be deleted, so the old one goes back in
    // before m_pBild is released.
    if (m_pSpeicher && m_pAltesBild)
        m_pSpeicher->SelectObject(m_pAltesBild);
    m_pBild.reset();
    m_pSpeicher.reset();
}

void CWZGraphObjMove::AddObjekt(CGraphObj* pObjekt)
{
    if (pObjekt && m_Objekte.Find(pObjekt) < 0)
        m_Objekte.Add(pObjekt);
}

// Each draw works out the picture's place from this point, so changing it while the picture is
// shown would make the removing draw invert a different place.
void CWZGraphObjMove::SetBezugspunkt(const CPunkt& punkt)
{
    m_pBereich->Projiziere(m_Bezugspunkt, &punkt);
}

void CWZGraphObjMove::GetWeltPunkt(CPunkt2D& punkt) const
{
    punkt = m_pBereich->BlattZuWelt(m_AktuellerPunkt);
}

bool CWZGraphObjMove::MaleBild(CDC& dc)
{
    if (m_pBild)
        return true;
    // A context of no screen gives no size; the picture waits for one that has it.
    if (dc.GetDeviceCaps(HORZRES) <= 0 || dc.GetDeviceCaps(VERTRES) <= 0)
        return false;
    m_nBreite = dc.GetDeviceCaps(HORZRES);
    m_nHoehe = dc.GetDeviceCaps(VERTRES);
    m_pSpeicher = std::make_unique<CDC>();
    m_pSpeicher->CreateCompatibleDC(&dc);
    m_pBild = std::make_unique<CBitmap>();
    m_pBild->CreateBitmap(m_nBreite, m_nHoehe, 1, 1, nullptr);
    m_pAltesBild = m_pSpeicher->SelectObject(m_pBild.get());
    m_pSpeicher->BitBlt(0, 0, m_nBreite, m_nHoehe, nullptr, 0, 0, WHITENESS);
    for (int i = 0; i < m_Objekte.GetSize(); ++i)
        m_Objekte.GetAt(i)->Paint(m_pBereich, m_pSpeicher.get(), FALSE);
    // The objects become the set bits, which invert the window; the clear rest leaves it.
    m_pSpeicher->BitBlt(0, 0, m_nBreite, m_nHoehe, nullptr, 0, 0, DSTINVERT);
    FindeGesetzte();
    return true;
}

void CWZGraphObjMove::FindeGesetzte()
{
    // Each row's runs of set bits, as the rectangles of a region's data.
    std::vector<RECT> laeufe;
    for (int y = 0; y < m_nHoehe; ++y)
        for (int x = 0; x < m_nBreite;)
        {
            if (m_pSpeicher->GetPixel(x, y) == RGB(0, 0, 0))
            {
                ++x;
                continue;
            }
            // Right and bottom are exclusive: set pixels 10 to 12 in row 3 stop the loop at x = 13
            // and give the rectangle 10, 3, 13, 4.
            const int nLinks = x;
            while (x < m_nBreite && m_pSpeicher->GetPixel(x, y) != RGB(0, 0, 0))
                ++x;
            laeufe.push_back({nLinks, y, x, y + 1});
        }
    const RGNDATAHEADER kopf{sizeof(RGNDATAHEADER), RDH_RECTANGLES, static_cast<DWORD>(laeufe.size()), 0,
                             RECT{0, 0, m_nBreite, m_nHoehe}};
    // Header and rectangles have to lie in one contiguous block; without a set pixel the header
    // goes alone, with a count of 0.
    std::vector<char> daten(sizeof(kopf) + laeufe.size() * sizeof(RECT));
    std::memcpy(daten.data(), &kopf, sizeof(kopf));
    if (!laeufe.empty())
        std::memcpy(daten.data() + sizeof(kopf), laeufe.data(), laeufe.size() * sizeof(RECT));
    m_Gesetzt.CreateFromData(nullptr, static_cast<int>(daten.size()),
                             reinterpret_cast<const RGNDATA*>(daten.data()));
}

void CWZGraphObjMove::UpdateXOR(CDC* pDC)
{
    if (m_bGezeigt)
        Kombiniere(pDC);
}

void CWZGraphObjMove::Kombiniere(CDC* pDC)
{
    AufFenster(pDC,
               [&](CDC& dc)
               {
                   if (!MaleBild(dc))
                       return;
                   const POINT c = m_pBlatt->BlattZuGeraet(&dc, m_Aktuell);
                   const POINT r = m_pBlatt->BlattZuGeraet(&dc, m_pBereich->WeltZuBlatt(m_Bezugspunkt));
                   // The region already lies at m_Versatz, so just the difference is applied: from
                   // 40, 10 to 55, 8 it moves by 15, -2. At an unchanged place the difference is 0
                   // and the same pixels flip back.
                   const CPoint versatz(c.x - r.x, c.y - r.y);
                   // A region that cannot go there stays, and neither shows nor takes away anything.
                   if (m_Gesetzt.OffsetRgn(versatz.x - m_Versatz.x, versatz.y - m_Versatz.y) == ERROR)
                       return;
                   m_Versatz = versatz;
                   dc.InvertRgn(&m_Gesetzt);
               });
}

int CWZGraphObjMove::OnPktMove(const CPunkt2D& p, const CPunkt2D&, CPunkt2D*, UINT, int nErsteBewegung,
                               CDC* pDC)
{
    if (nErsteBewegung)
        m_Start = p;
    // m_Aktuell must still hold the old position here, because this draw takes the picture away
    // from there.
    if (m_bGezeigt)
        Kombiniere(pDC);
    m_Aktuell = p;
    Kombiniere(pDC);
    m_bGezeigt = true;
    return kBehandelt;
}

void CWZGraphObjMove::EntferneRueckmeldung()
{
    // Clearing the flag afterwards keeps a second call from inverting again, which would bring the
    // picture back.
    if (m_bGezeigt)
        Kombiniere(nullptr);
    m_bGezeigt = false;
}
