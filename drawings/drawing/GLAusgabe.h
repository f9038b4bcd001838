// CGLAusgabe: the OpenGL calls with which a drawing compiles and replays its display list, and the
// texture set of an OpenGL sheet (CGLTexturen). The program installs the OpenGL one
// (COpenGLAusgabe, which needs the sheet's context current); the plain one draws nothing and
// names no list, so that drawings compile without a context.
#pragma once

#include "core/ScopedInstall.h"
#include "geometry/areas/FlaecheTextur.h"
#include "platform/base/String.h"

class CFlaeche;

class CGLAusgabe : public CInstallierbar<CGLAusgabe>
{
public:
    virtual ~CGLAusgabe() = default;
    // A new list name, 0 when none can be had.
    virtual unsigned GenLists() { return 0; }
    virtual void DeleteList(unsigned /*nListe*/) {}
    // Compiles (without running) what follows into the list until EndList.
    virtual void NewList(unsigned /*nListe*/) {}
    virtual void EndList() {}
    virtual void CallList(unsigned /*nListe*/) {}
    virtual void PushMatrix() {}
    virtual void PopMatrix() {}
    virtual void Color4f(float /*r*/, float /*g*/, float /*b*/, float /*a*/) {}
    // The area, moved by the offset, as a textured polygon with the texture bound last.
    virtual void ZeichneFlaeche(const CFlaeche& /*flaeche*/, const STextur& /*textur*/,
                                const CPunkt& /*versatz*/)
    {
    }

    // The frame of an OpenGL sheet: the viewport in window pixels, the fixed state (colour material,
    // blending by alpha, normalised normals, 2D textures, depth test, nearest filters and repeat on
    // the bound texture), the light (all off, then light 0 with an ambient of 0.2), the clear.
    virtual void Viewport(int /*x*/, int /*y*/, int /*w*/, int /*h*/) {}
    virtual void SetzeZustand() {}
    virtual void SetzeLicht() {}
    virtual void Loesche(float /*r*/, float /*g*/, float /*b*/, float /*a*/) {}
    // The orthographic projection, and the model view turned by the tilt about x and then the turn
    // about z (degrees, each taken negative).
    virtual void Projektion(double /*dLinks*/, double /*dRechts*/, double /*dUnten*/, double /*dOben*/,
                            double /*dNah*/, double /*dFern*/)
    {
    }
    virtual void Drehung(double /*dKippGrad*/, double /*dDrehGrad*/) {}
    virtual void Einheitsmatrix() {}
    // Waits until the frame is drawn.
    virtual void Beende() {}
    // Texture names, a binding, and a picture (RGB, bottom row first) put into the bound texture
    // with linear filters.
    virtual void GenTextures(int nAnzahl, unsigned* pNamen)
    {
        for (int i = 0; i < nAnzahl; ++i)
            pNamen[i] = 0;
    }
    virtual void BindTexture(unsigned /*nName*/) {}
    virtual void TexturBild(int /*nBreite*/, int /*nHoehe*/, const unsigned char* /*pRgb*/) {}
};

// The OpenGL calls into the current context.
class COpenGLAusgabe : public CGLAusgabe
{
public:
    unsigned GenLists() override;
    void DeleteList(unsigned nListe) override;
    void NewList(unsigned nListe) override;
    void EndList() override;
    void CallList(unsigned nListe) override;
    void PushMatrix() override;
    void PopMatrix() override;
    void Color4f(float r, float g, float b, float a) override;
    void ZeichneFlaeche(const CFlaeche& flaeche, const STextur& textur, const CPunkt& versatz) override;
    void Viewport(int x, int y, int w, int h) override;
    void SetzeZustand() override;
    void SetzeLicht() override;
    void Loesche(float r, float g, float b, float a) override;
    void Projektion(double dLinks, double dRechts, double dUnten, double dOben, double dNah,
                    double dFern) override;
    void Drehung(double dKippGrad, double dDrehGrad) override;
    void Einheitsmatrix() override;
    void Beende() override;
    void GenTextures(int nAnzahl, unsigned* pNamen) override;
    void BindTexture(unsigned nName) override;
    void TexturBild(int nBreite, int nHoehe, const unsigned char* pRgb) override;
};

// The texture set of an OpenGL sheet: binds a texture by the id of its name table, or by file
// name (loaded on first use, then kept).
class CGLTexturen
{
public:
    virtual ~CGLTexturen() = default;
    virtual void BindeId(int nId) = 0;
    virtual void BindeDatei(const CString& strDatei) = 0;
    virtual BOOL DateiVorhanden(const CString& strDatei) const = 0;
};
