// CWZTraufeEdit: the polygon edit tool of a carrier plane's outline (eaves on the eaves sheet, load
// planes on the statics sheet). It edits a vertex by values or by mouse, slides a vertex along one of
// its two edges, deletes vertices, inserts points and moves edges in parallel. The plane's drawing
// loads its edges and applies the messages.
#pragma once

#include "geometry/Kante.h"
#include "sheets/tools/WZPolyEdit.h"
#include "sprache/common/ids/GroundPlanIds.h"

#include <optional>

class CTraegerFlaeche;
class CWZTraufeEdit;

// What the plane's drawing does for the tool beside the polygon messages: the vertex slid along an
// edge, forward (the picked edge starts at the vertex) or backward.
class CTraufeEditZeichnung
{
public:
    virtual ~CTraufeEditZeichnung() = default;
    virtual void VerschiebeTraufpunktVor(CWZTraufeEdit& werkzeug, CObject* pKante, const CPunkt& ziel) = 0;
    virtual void VerschiebeTraufpunkt(CWZTraufeEdit& werkzeug, CObject* pKante, const CPunkt& ziel) = 0;
};

class CWZTraufeEdit : public CWZPolyEdit
{
public:
    static constexpr UINT kToolId = 33754;
    static constexpr UINT kKantenWahl = 33808;

    CWZTraufeEdit(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich, CWZCallback* pCallback,
                  CTraegerFlaeche* pFlaeche, CTraufeEditZeichnung& zeichnung);
    ~CWZTraufeEdit() override;

    // The second half of "Move...": the vertex slides along the picked edge.
    void PunktVerschieben(const CKante& gewaehlt);
    const std::optional<CKante>& GetSchiebeKante() const { return m_SchiebeKante; }

protected:
    UINT GetMenuPunkt() override { return IDR_PE_TRAUFE_PUNKT; }
    UINT GetMenuKante() override { return IDR_PE_TRAUFE_KANTE; }
    UINT SeitenVorlage() const override { return IDD_PE_TRAUFE_EDIT; }
    int EigenerBefehl(UINT nBefehl) override;
    void PunktAendern() override;
    void Ausfuehren() override;

    // Offers the two edges that meet at the hovered vertex to the edge pick; its end leads to
    // PunktVerschieben.
    virtual void KantenWahl(const std::vector<CKante>& kandidaten);
    // The slide dialog: the vertex, the edge's fixed end and the plane's reference point in the
    // sheet's plan; the new position (drawing coordinates) on OK.
    virtual int SchiebeDialog(const CPunkt2D& punkt, const CPunkt2D& festesEnde, CPunkt2D& ergebnis);

private:
    // The point dialog's values of the plane.
    PunktEingabeWerte PunktWerte(const CPunkt& punkt, const CPunkt& start) const;

    // The point dialogs' input choices; the fourth is the slide dialog's.
    std::array<int, 4> m_Eingaben{};
    CPtr<CObject> m_pFlaeche;
    CTraufeEditZeichnung& m_Zeichnung;
    std::optional<CKante> m_SchiebeKante;
};
