"""Writes what the game's InputStream reads."""

from __future__ import annotations

import struct

from compiler.source import Source

_MOST_DECIMALS = 6
_INT32_LIMIT = 2**31


class ByteWriter:
    """Big-endian values, one after the other. Calls take any number of values, and chain.

    A value that does not fit is reported at `where`, which a writer may move as it goes from record to record.
    """

    def __init__(self, where: Source) -> None:
        self.where = where
        self._data = bytearray()

    def __bytes__(self) -> bytes:
        return bytes(self._data)

    def __len__(self) -> int:
        return len(self._data)

    def raw(self, data: bytes | ByteWriter) -> ByteWriter:
        self._data += bytes(data)
        return self

    def int8(self, *values: int) -> ByteWriter:
        return self._pack(">b", "a signed byte", values)

    def uint8(self, *values: int) -> ByteWriter:
        return self._pack(">B", "a byte", values)

    def int16(self, *values: int) -> ByteWriter:
        return self._pack(">h", "16 signed bits", values)

    def uint16(self, *values: int) -> ByteWriter:
        return self._pack(">H", "16 bits", values)

    def int32(self, *values: int) -> ByteWriter:
        return self._pack(">i", "32 signed bits", values)

    def uint32(self, *values: int) -> ByteWriter:
        return self._pack(">I", "32 bits", values)

    def little_int16(self, *values: int) -> ByteWriter:
        return self._pack("<h", "16 signed bits", values)

    def little_int32(self, *values: int) -> ByteWriter:
        return self._pack("<i", "32 signed bits", values)

    def decimal(self, *values: float) -> ByteWriter:
        """A count of decimal places, then the digits: as few places as give the value."""
        for value in values:
            places = 0
            while (places < _MOST_DECIMALS and round(value, places) != value
                   and abs(value) * 10 ** (places + 1) < _INT32_LIMIT):
                places += 1
            self.uint8(places).int32(round(value * 10**places))
        return self

    def string(self, *texts: str) -> ByteWriter:
        for text in texts:
            encoded = text.encode()
            self.int16(len(encoded)).raw(encoded)
        return self

    def _pack(self, code: str, room: str, values: tuple[int, ...]) -> ByteWriter:
        for value in values:
            try:
                self._data += struct.pack(code, value)
            except struct.error:
                raise self.where.error(f"{value} does not fit in {room}") from None
        return self
