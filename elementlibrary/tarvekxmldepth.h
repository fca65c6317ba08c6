#ifndef TARVEKXMLDEPTH_H
#define TARVEKXMLDEPTH_H

#include <QByteArray>

namespace TarvekXml {

// Qt's DOM parser descends one call per element level, so a file nested tens
// of thousands of levels deep overflows the stack. The library's files are a
// few levels deep: the DOM readers refuse anything nested deeper than this
// before it reaches the parser.
constexpr int kMaxNestingDepth = 256;

// Element nesting of the bytes, counted without parsing; comments, CDATA,
// processing instructions, declarations and quoted attribute values are
// skipped, so markup inside them does not count. The count needs no valid
// encoding: it is meant for texts the parser may still accept leniently.
bool isNestedTooDeep(const QByteArray& bytes, int maxDepth = kMaxNestingDepth);

} // namespace TarvekXml

#endif // TARVEKXMLDEPTH_H
