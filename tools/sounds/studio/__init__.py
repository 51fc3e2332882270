"""What the sound recipes are written with, and what renders and measures them."""
