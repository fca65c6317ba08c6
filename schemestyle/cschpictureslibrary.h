#ifndef CSCHPICTURESLIBRARY_H
#define CSCHPICTURESLIBRARY_H

#include "tarvekglobal.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QImage>
#include <QString>
#include <QVector>

class QXmlStreamReader;

// One picture of a host document's "Pictures" section; owns its decoded image.
struct Sch_Picture_struct
{
    Sch_Picture_struct() = default;
    ~Sch_Picture_struct() { delete image; }
    Sch_Picture_struct(const Sch_Picture_struct&) = delete;
    Sch_Picture_struct& operator=(const Sch_Picture_struct&) = delete;

    QString text;
    QString name;
    QByteArray data;
    QImage* image = nullptr;
    int pictureIndex = -1;
};

// The raster pictures a host keeps in its scheme documents, keyed by picture
// index and by a digest of the file name they came from. A picture is decoded
// only when its declared size fits one picture's bound and what is left of
// the library's 256 MB, and an SVG picture only when it cannot reach outside
// itself and the process has a QGuiApplication; any other keeps its bytes,
// draws nothing and is written back as read.
class TARVEK_EXPORT CSchPicturesLibrary
{
public:
    CSchPicturesLibrary();
    ~CSchPicturesLibrary();

    // fill appends the records of the root's "Pictures"; fillStreamReader replaces those held and
    // starts on the "Pictures" start tag.
    void fill(const QDomDocument& document);
    void fillStreamReader(QXmlStreamReader* reader);
    void serialize(QDomDocument document, QDomElement parent);

    // The picture index of the record keyed by the file name's digest, -1 when there is none.
    int getIndexFromFileName(const QString& fileName);
    // Decodes the picture of that index into the host's `image` (borrowed).
    void setImageFromIndex(int pictureIndex, QImage* image);
    // By position in `pictures`, not by picture index; borrowed, null outside the list.
    Sch_Picture_struct* getImageFromIndex(int position);
    void clear();

    int pictureCount;
    // Owned.
    QVector<Sch_Picture_struct*> pictures;

private:
    Q_DISABLE_COPY(CSchPicturesLibrary)
};

#endif // CSCHPICTURESLIBRARY_H
