BEGIN picLayer
      Width=11907
      Height=8000
END
BEGIN txt그리기(1)
      Text=a
      FontName=굴림체
      ForeColor=255
END
BEGIN bar그리기(1)
      BarKind=qr
      BarData=%ED%95%9C %0D%0AEND %zz
      BarWidth=1e400
END
BEGIN shp그리기(1)
      Top=5
END
