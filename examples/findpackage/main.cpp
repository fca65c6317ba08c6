#include <ctarvek.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir; // the catalogue starts its log in the current directory
    QDir::setCurrent(dir.path());
    CTarvek catalogue;
    QTextStream(stdout) << "elements: " << catalogue.elementCount
                        << ", translation pairs: " << catalogue.translateCount << "\n";
    return catalogue.translateCount > 0 ? 0 : 1;
}
