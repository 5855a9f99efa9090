// libFuzzer target: any bytes as a picture's header are judged without a
// fault, and a header that is judged gives a size and a cost that reading
// it scaled, cut or whole can be weighed by.
#include <QBuffer>
#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "pm/x11/picture_budget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    const std::optional<pm::x11::PictureHeader> header = pm::x11::ReadPictureHeader(file);
    if (!header) return 0;
    if (file.pos() != 0) {
        std::fputs("the header was read without putting the file back at its start\n", stderr);
        std::abort();
    }
    if (header->format == pm::x11::PictureHeader::Format::Other) return 0;
    if (header->size.isEmpty()) {
        std::fputs("a judged header without a size\n", stderr);
        std::abort();
    }
    for (const pm::x11::PictureRead& read :
         {pm::x11::PictureRead{}, pm::x11::PictureRead{QSize(1920, 1080), QSize(), true},
          pm::x11::PictureRead{QSize(1, 1), QSize(), false}, pm::x11::PictureRead{QSize(), QSize(1920, 1080), false}})
        (void)pm::x11::FitsPictureBudget(*header, read);
    return 0;
}
