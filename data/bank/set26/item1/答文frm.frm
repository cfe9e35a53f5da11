VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "Form1"
   ClientHeight    =   3195
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   4680
   LinkTopic       =   "Form1"
   ScaleHeight     =   3195
   ScaleWidth      =   4680
   StartUpPosition =   3  '窗口缺省
   Begin VB.Label Label1 
      Caption         =   "在窗体上单击鼠标右键"
      Height          =   255
      Left            =   960
      TabIndex        =   0
      Top             =   1320
      Width           =   2655
   End
   Begin VB.Menu mnuColor 
      Caption         =   "颜色"
      Visible         =   0   'False
      Begin VB.Menu mnuRed 
         Caption         =   "红色"
      End
      Begin VB.Menu mnuWhite 
         Caption         =   "白色"
      End
   End
End
Attribute VB_Name = "Form1"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Private Sub Form_MouseUp(Button As Integer, Shift As Integer, X As Single, Y As Single)
    If Button = 2 Then PopupMenu mnuColor
End Sub

Private Sub mnuRed_Click()
    Form1.BackColor = vbRed
End Sub

Private Sub mnuWhite_Click()
    Form1.BackColor = vbWhite
End Sub
