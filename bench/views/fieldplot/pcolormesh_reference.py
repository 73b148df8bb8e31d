"""The reference of the field plot benchmark: the same plane drawn with
matplotlib's pcolormesh, with a colour bar and axes, saved as a PNG file of
the same size (at the given resolution, 100 dpi unless given: the fonts
in points scale with it). One figure first, untimed (matplotlib's first figure loads
fonts and caches), then prints the best seconds of the repeated figures."""
import sys
import time

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402


def main():
    data, nx, nz, width, height, out, repeat = sys.argv[1:8]
    nx, nz, width, height, repeat = int(nx), int(nz), int(width), int(height), int(repeat)
    dpi = int(sys.argv[8]) if len(sys.argv) > 8 else 100
    values = np.fromfile(data, dtype="<f8").reshape(nz, nx)
    x = np.linspace(-1.5, 1.5, nx)
    z = np.linspace(0.0, 2.2, nz)
    times = []
    for k in range(repeat + 1):
        start = time.perf_counter()
        fig, ax = plt.subplots(figsize=(width / dpi, height / dpi), dpi=dpi)
        mesh = ax.pcolormesh(x, z, values, cmap="jet", shading="nearest")
        ax.invert_yaxis()
        ax.set_xlabel("x (µm)")
        ax.set_ylabel("z (µm)")
        fig.colorbar(mesh, ax=ax, orientation="horizontal", label="v. Mises stress (GPa)")
        fig.savefig(out, dpi=dpi)
        plt.close(fig)
        if k > 0:
            times.append(time.perf_counter() - start)
    print(min(times))


if __name__ == "__main__":
    main()
