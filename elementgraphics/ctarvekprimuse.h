#ifndef CTARVEKPRIMUSE_H
#define CTARVEKPRIMUSE_H

#include "tarvekglobal.h"
#include "ctarvekprim.h"

#include <QString>

// "use": a reference by id to another state of the same element. It keeps
// the reference and draws nothing.
class TARVEK_EXPORT CTarvekPrimUse : public CTarvekPrim
{
public:
    CTarvekPrimUse(CTarvekState* state, CSchCustomElementState* customState);
    ~CTarvekPrimUse() override;

    void fill(const QDomElement& element) override;
    void fill_StreamReader(QXmlStreamReader* reader) override;
    void copyFromPrim(CTarvekPrim* source) override;
    void draw(QPainter* painter) override;

    using CTarvekPrim::serialize;
    // Lets every primitive of the given state other than a use write its
    // attributes onto the one element; a later primitive overwrites an
    // attribute an earlier one wrote.
    void serialize(CTarvekState* state, QDomElement element);

    float x;
    float y;
    QString href;

private:
    // Both roads read through here: the position and the reference.
    void read(const Attributes& attrs);
    void setReference(const QString& reference);
    Q_DISABLE_COPY(CTarvekPrimUse)
};

#endif // CTARVEKPRIMUSE_H
